/// The root of one screenful of interface. It covers the window and is at least 1920 by 1080 units large, so a wider
/// or a taller window only ever adds room. Children are painted in hierarchy order.
#pragma once

#include "engine/render/registry.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

class Overlay;

/// Brings its own rectangle: an object needs no `UiRect` beside it. Canvases do not nest.
class Canvas : public UiRect {
public:
    static constexpr Vec2 referenceSize{1920.f, 1080.f};

    explicit Canvas(int order = 0) : order(order) {}

    /// Pixels per canvas unit.
    static float Scale();
    /// The window in canvas units.
    static Vec2 Size();
    /// The canvases that are shown, from the back to the front.
    static std::vector<Canvas*> Shown();

    /// Places everything that is active and returns it from the back to the front. Good until the scene changes.
    const std::vector<UiRect*>& LayOut();
    void Paint(Overlay& overlay);

    /// Higher is in front; among equals, the one that was built later.
    int order;
    bool receivesPointer = true;

private:
    void EnableStep() override { listed.Join(*this); }
    void DisableStep() override { listed.Leave(); }

    std::vector<UiRect*> backToFront;
    Registry<Canvas>::Entry listed;
};

}  // namespace engine
