/*
 * The flag stays set while a refresh waits, so the frames in between start no second one.
 */
#include "game/menus/hud/hud_texts.hpp"

namespace game {

void FPS::FrameStep() {
    if (!std::exchange(_updating, true)) StartRoutine(UpdateFPS());
}

Routine FPS::UpdateFPS() {
    text->text = Format("FPS: {:.1f}", 1.f / Time::RealDelta());
    co_await Seconds(1.f);
    _updating = false;
}

}  // namespace game
