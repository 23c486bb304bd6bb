/// Repeatable random numbers. The rules and the looks draw from separate streams, so drawing never changes a run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/vec2.hpp"

namespace engine {

class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint32_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// The upper end is excluded; an empty range gives `low`.
    int Range(int low, int high);
    /// An index into a list of that size.
    std::size_t Index(std::size_t size) { return static_cast<std::uint64_t>(Bits()) * size >> 32; }
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The draws of the rules. Anything that only changes the picture draws from `Random::Looks()` instead.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Rules();
RandomStream& Looks();

inline float Value() { return Rules().Value(); }
inline float Range(float low, float high) { return Rules().Range(low, high); }
inline int Range(int low, int high) { return Rules().Range(low, high); }
inline std::size_t Index(std::size_t size) { return Rules().Index(size); }
inline Vec2 InsideUnitCircle() { return Rules().InsideUnitCircle(); }

}  // namespace Random

}  // namespace engine
