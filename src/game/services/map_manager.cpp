/*
 * Works out its limits from the current side length at each call.
 */
#include "game/services/map_manager.hpp"

namespace game {

// With side 60, offsets 2 and 5 allow -28 to 25.
float MapManager::BoundValueWithOffset(float value, float offsetMin, float offsetMax) {
    return Clamp(value, minBound() + offsetMin, maxBound() - offsetMax);
}

bool MapManager::OutOfBounds(Vec2 position, float offsetMin, float offsetMax) {
    const float low = minBound() + offsetMin;
    const float high = maxBound() - offsetMax;
    return position.x <= low || position.x >= high || position.y <= low || position.y >= high;
}

Vec2 MapManager::RandomPoint() {
    // Braces evaluate from left to right, which fixes the order of the two draws.
    return {Random::Range(minBound(), maxBound()), Random::Range(minBound(), maxBound())};
}

}  // namespace game
