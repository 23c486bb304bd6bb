/*
 * Finds the unit cell around a point, hashes each of its corners to a fixed direction and blends
 * the four dot products.
 */
#include "engine/core/noise.hpp"

#include <array>

#include "engine/core/vec2.hpp"

namespace engine {
namespace {

Vec2 GradientAt(std::uint32_t column, std::uint32_t row) {
    constexpr float d = 0.70710678f;
    static constexpr std::array<Vec2, 8> gradients{
        {{1.f, 0.f}, {d, d}, {0.f, 1.f}, {-d, d}, {-1.f, 0.f}, {-d, -d}, {0.f, -1.f}, {d, -d}}};
    std::uint32_t hash = column * 0x8da6b343u ^ row * 0xd8163841u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The top three bits give an index from 0 to 7.
    return gradients[hash >> 29];
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

}  // namespace

float Perlin(float x, float y) {
    const Vec2 corner{std::floor(x), std::floor(y)};
    const Vec2 inside = Vec2{x, y} - corner;
    // Going through `int` keeps negative cells defined: -1 becomes 0xffffffff, and adding 1 wraps
    // to 0, the corner shared with the next cell.
    const auto column = static_cast<std::uint32_t>(ToInt(corner.x));
    const auto row = static_cast<std::uint32_t>(ToInt(corner.y));

    const auto slope = [&](std::uint32_t right, std::uint32_t up) {
        const Vec2 offset{static_cast<float>(right), static_cast<float>(up)};
        return Dot(GradientAt(column + right, row + up), inside - offset);
    };
    const float across = Fade(inside.x);
    const float blended =
        Lerp(Lerp(slope(0, 0), slope(1, 0), across), Lerp(slope(0, 1), slope(1, 1), across), Fade(inside.y));
    // With all four gradients pointing at the cell's centre, the blend there is 0.7071; scaled it
    // adds 0.5, giving 1.
    return 0.5f + blended * 0.70710678f;
}

}  // namespace engine
