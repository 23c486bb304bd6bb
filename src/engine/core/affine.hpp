/// A mapping of the plane: scale, mirror, turn and shift, and whatever nesting those gives.
#pragma once

#include "engine/core/vec2.hpp"

namespace engine {

struct Affine {
    Vec2 xAxis{1.f, 0.f};
    Vec2 yAxis{0.f, 1.f};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0.f ? Vec2{1.f, 0.f} : Vec2::FromAngle(degrees);
        return {turn * scale.x, turn.Perpendicular() * scale.y, position};
    }

    constexpr bool operator==(const Affine&) const = default;
    constexpr Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    constexpr bool Mirrors() const { return Cross(xAxis, yAxis) < 0.f; }

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }

    /// A mapping that flattens the plane has no inverse; everything then maps to the origin.
    constexpr Affine Inverse() const {
        const float area = Cross(xAxis, yAxis);
        if (area == 0.f) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

}  // namespace engine
