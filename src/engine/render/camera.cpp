/*
 * Converts between world, viewport and screen through a view that is worked out afresh on each
 * call, so a moved object or resized window needs no update.
 */
#include "engine/render/camera.hpp"

#include "engine/os/screen.hpp"
#include "engine/scene/object.hpp"

namespace engine {

Rect Camera::View() const {
    // The height is fixed and the width follows the window: size 12 at aspect 1.5 shows 36 by 24
    // units.
    return Rect::Around(Host().Position(), Vec2{Screen::Aspect(), 1.f} * (2.f * orthographicSize));
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    const Rect view = View();
    return view.min + viewport * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Screen::Size(); }
Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
Vec2 Camera::ScreenToViewport(Vec2 screen) const { return screen / Screen::Size(); }

}  // namespace engine
