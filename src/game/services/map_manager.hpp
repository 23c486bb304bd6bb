/// The arena: a square centred on the origin.
#pragma once

#include "game/prelude.hpp"

namespace game {

class MapManager : public Component {
public:
    static inline float mapSideLength = 60.f;

    static float minBound() { return -mapSideLength * 0.5f; }
    static float maxBound() { return mapSideLength * 0.5f; }

    static float BoundValue(float value) { return Clamp(value, minBound(), maxBound()); }
    static Vec2 BoundPoint(Vec2 point) { return {BoundValue(point.x), BoundValue(point.y)}; }
    /// Positive offsets move the limits inwards.
    static float BoundValueWithOffset(float value, float offsetMin, float offsetMax);
    /// A point exactly on a limit is out.
    static bool OutOfBounds(Vec2 position, float offsetMin, float offsetMax);

    /// Anywhere in the arena; x is drawn first.
    static Vec2 RandomPoint();

    void CreateStep() override { mapSideLength = 60.f; }
};

}  // namespace game
