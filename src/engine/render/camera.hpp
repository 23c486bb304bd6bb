/// The view of the world, centred on its object. What it answers never depends on whether or when anything is drawn.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/rect.hpp"
#include "engine/render/registry.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera : public Component {
public:
    explicit Camera(float orthographicSize = 12.f) : orthographicSize(orthographicSize) {}

    /// The scene's enabled camera, or null.
    static Camera* Main() { return Registry<Camera>::Any(); }

    Rect View() const;
    /// The viewport runs from (0, 0) at the bottom left to (1, 1); screen positions are pixels from the same corner.
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 ScreenToViewport(Vec2 screen) const;

    /// Half the view's height in world units.
    float orthographicSize;
    Color background = Color::Hex(0x0d0b1a);
    /// For drawing only: how far the picture's centre is from the object. The rig sets it.
    Vec2 drawnOffset;

private:
    void EnableStep() override { listed.Join(*this); }
    void DisableStep() override { listed.Leave(); }

    Registry<Camera>::Entry listed;
};

}  // namespace engine
