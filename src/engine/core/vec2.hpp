/// A point or direction in the plane. y points up; angles are degrees, counter-clockwise from +x.
#pragma once

#include "engine/core/maths.hpp"

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    static constexpr Vec2 All(float value) { return {value, value}; }
    static Vec2 FromAngle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    float Angle() const { return Degrees(std::atan2(y, x)); }

    /// Zero when the vector is too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 0.00001f ? *this / length : Vec2{};
    }

    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }

    /// A quarter turn counter-clockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

/// The unit vector from one point to another; zero when they coincide.
inline Vec2 Direction(Vec2 from, Vec2 to) { return (to - from).Normalized(); }

/// Lands exactly on the target when it is nearer than `maxStep`.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep) {
    const float distance = Distance(from, target);
    return distance <= maxStep || distance == 0.f ? target : from + (target - from) / distance * maxStep;
}

/// One step of a critically damped spring that settles in about `smoothTime`. The caller keeps `velocity`.
inline Vec2 SmoothDamp(Vec2 from, Vec2 target, Vec2& velocity, float smoothTime, float step) {
    const float stiffness = 2.f / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * step);
    const Vec2 offset = from - target;
    const Vec2 drift = (velocity + offset * stiffness) * step;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace engine
