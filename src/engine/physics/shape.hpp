/// A circle or a turned box at its place in the world, and the tests between two of them.
#pragma once

#include <optional>

#include "engine/core/rect.hpp"

namespace engine {

struct Shape {
    enum class Kind { Circle, Box };

    static Shape Circle(Vec2 center, float radius) { return {Kind::Circle, center, Vec2::All(radius), {1.f, 0.f}}; }
    static Shape Box(Vec2 center, Vec2 size, Vec2 axis) { return {Kind::Box, center, size * 0.5f, axis}; }

    Rect Bounds() const;

    Kind kind = Kind::Circle;
    Vec2 center;
    Vec2 halfSize;  // a circle's radius, twice over
    Vec2 axis;      // unit vector along a box's width
};

/// Shapes that only touch count as overlapping.
bool Overlap(const Shape& a, const Shape& b);

/// The shortest move that takes `a` out of `b`; none when they are apart.
std::optional<Vec2> Separation(const Shape& a, const Shape& b);

}  // namespace engine
