/*
 * Eases the object each frame towards its start position, shifted by the mouse's place in the
 * viewport. Without a main camera or a mouse it stays where it is.
 */
#include "game/menus/main_menu/parallex_effect.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

namespace game {

void ParallexEffect::FrameStep() {
    const Camera* camera = Camera::Main();
    if (!camera || !Input::Devices().IsPresent(Device::Mouse)) return;

    const Vec2 viewport = camera->ScreenToViewport(Input::Devices().Value(Control::MousePosition));
    // Measured from the fixed start, so the shifts never add up: a viewport x of 0.5 and a
    // multiplier of 2 give 1 unit.
    const Vec2 target = startPosition + viewport * offsetMultiplier;
    Host().SetPosition(SmoothDamp(Host().Position(), target, velocity, smoothTime, Time::Delta()));
}

}  // namespace game
