/// A fading band along the way that its object has lately come. It costs nothing while nothing is drawn.
#pragma once

#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// Disabling it hides and forgets the trail.
class TrailRenderer : public Renderer {
public:
    explicit TrailRenderer(Sorting sorting = {SortingLayer::Effects, -1},
                           const Material& material = Material::Additive())
        : Renderer(sorting, material) {}

    void Clear() { marks.clear(); }

    /// Seconds of game time that a point of the trail lasts.
    float time = 0.2f;
    /// Both from the object to the trail's end. The width is in world units.
    Curve width = {0.3f, 0.f};
    Gradient color = FadeOut();
    /// Its right edge is at the object. Empty: a plain stroke.
    Sprite sprite;

private:
    struct Mark {
        Vec2 position;
        float time;
    };

    void DisableStep() override;
    void Submit(DrawQueue& queue) override;
    void Draw(DrawList& list, int part) const override;

    /// Oldest first.
    std::vector<Mark> marks;
};

}  // namespace engine
