/*
 * Turns a 64-bit counter into 32-bit draws, shapes those into numbers and points, and holds the
 * two streams behind `Random`.
 */
#include "engine/core/random.hpp"

namespace engine {
namespace {

// `constinit` has both streams ready before any static initialiser runs.
constinit RandomStream rules{1};
constinit RandomStream looks{2};

}  // namespace

// A counter scrambled by two multiplications: any seed, 0 included, gives a good sequence.
std::uint32_t RandomStream::Bits() {
    state += 0x9e3779b97f4a7c15u;
    std::uint64_t mixed = (state ^ state >> 30) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111ebu;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

// 24 bits fit a float exactly, and dividing by the largest such number lets the result reach 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 8) / static_cast<float>(0xffffff); }

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Subtracted in 64 bits, as -2000000000 to 2000000000 spans more than an `int` holds.
    const auto count = static_cast<std::size_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Index(count)));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        // Redrawing points outside the circle keeps the spread even, so the number of draws
        // varies.
        if (point.LengthSquared() <= 1.f) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    rules = RandomStream(seed);
    looks = RandomStream(~seed);
}

RandomStream& Random::Rules() { return rules; }
RandomStream& Random::Looks() { return looks; }

}  // namespace engine
