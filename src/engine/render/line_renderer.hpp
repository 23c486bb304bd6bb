/// A band through a list of points: beams, bolts, range circles, warnings.
#pragma once

#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class LineRenderer : public Renderer {
public:
    explicit LineRenderer(Sorting sorting = {SortingLayer::Effects}, const Material& material = Material::Unlit())
        : Renderer(sorting, material) {}

    void SetWidth(float width) { startWidth = endWidth = width; }

    std::vector<Vec2> points;
    /// Otherwise the points are in the object's own space. Widths are always world units.
    bool worldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// From the first point to the last.
    Gradient color = Color::White();

    /// Runs along the line from its left to its right edge. Empty: a plain stroke.
    Sprite sprite;
    /// Above 0 the sprite repeats after this length instead of being stretched, and moves on at `scrollSpeed`.
    float repeatLength = 0.f;
    float scrollSpeed = 0.f;

private:
    void Submit(DrawQueue& queue) override;
    void Draw(DrawList& list, int part) const override;
};

}  // namespace engine
