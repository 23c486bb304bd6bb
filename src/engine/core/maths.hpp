/// Scalar maths in single precision, with conversions that are defined for every input.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (pi / 180.f); }
constexpr float Degrees(float radians) { return radians * (180.f / pi); }

/// When the limits cross, the lower one wins.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }

/// NaN gives 0, so that a fraction of nothing is empty.
constexpr float Clamp01(float value) { return value > 0.f ? std::min(value, 1.f) : 0.f; }

/// Blends numbers, vectors or colours. `t` is not limited.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3.f - 2.f * t);
}

/// A triangle wave that rises from 0 to `length` and falls back.
inline float PingPong(float t, float length) {
    if (length <= 0.f) return 0.f;
    const float period = 2.f * length;
    return length - std::abs(t - std::floor(t / period) * period - length);
}

inline bool Approximately(float a, float b) {
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8.f * std::numeric_limits<float>::denorm_min());
}

/// Drops the fraction. Saturates at the ends of the range; NaN gives 0.
constexpr int ToInt(double value) {
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return value == value ? static_cast<int>(value) : 0;
}

inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

/// Halves go to the even digit.
inline double RoundToDecimals(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    return std::nearbyint(value * factor) / factor;
}

constexpr int SaturatingAdd(int a, int b) { return ToInt(static_cast<double>(a) + b); }
constexpr int SaturatingMultiply(int a, int b) { return ToInt(static_cast<double>(a) * b); }

}  // namespace engine
