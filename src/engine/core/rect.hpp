/// An axis-aligned rectangle.
#pragma once

#include "engine/core/vec2.hpp"

namespace engine {

// The corners are taken as given: if `min` exceeds `max` on an axis, `Contains` is false for every
// point.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    // Each side moves by `margin`, so a width of 4 grown by 1 becomes 6; a negative margin
    // shrinks.
    constexpr Rect Grown(float margin) const { return {min - Vec2::All(margin), max + Vec2::All(margin)}; }

    /// The edges count as inside.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    // Touching edges count, as they do in `Contains`.
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

}  // namespace engine
