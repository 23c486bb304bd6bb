/*
 * Divides the straight line into ten equal steps and pushes each inner point sideways by a random
 * amount.
 */
#include "game/combat/jagged_line.hpp"

namespace game {

std::vector<Vec2> JaggedLine(Vec2 start, Vec2 end) {
    constexpr std::size_t segments = 10;
    const Vec2 sideways = Direction(start, end).Perpendicular();

    std::vector<Vec2> points(segments + 1, start);
    points.back() = end;
    for (std::size_t i = 1; i < segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // The sine narrows the zigzag towards both ends: 0.3 at the middle point, but about 0.09
        // at the first inner one.
        const float stray = 0.3f * std::sin(pi * t);
        points[i] = Lerp(start, end, t) + sideways * Random::Looks().Range(-stray, stray);
    }
    return points;
}

}  // namespace game
