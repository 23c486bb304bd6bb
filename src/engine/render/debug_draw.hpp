/// Wire shapes for developers, drawn over the world only while `RenderSystem::showDebugShapes` is set.
#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/core/vec2.hpp"

namespace engine {

class DrawList;

/// A plain record of what was asked for, in world units.
struct DebugDraw {
    struct Segment {
        Vec2 from, to;
        Color color;
    };
    struct Dot {
        Vec2 center;
        float radius;
        Color color;
    };

    /// Raised once for every frame that shows debug shapes.
    static Event<DebugDraw&>& OnPaint();

    void Line(Vec2 from, Vec2 to, Color color) { lines.push_back({from, to, color}); }
    void Disc(Vec2 center, float radius, Color color) { discs.push_back({center, radius, color}); }
    void WireBox(Vec2 center, Vec2 size, Color color);

    void AddTo(DrawList& list) const;

    std::vector<Segment> lines;
    std::vector<Dot> discs;
};

}  // namespace engine
