/// What a player takes in with one glance at the fight. Times are seconds from the moment of the glance.
#pragma once

#include <vector>

#include "engine/core/rect.hpp"

namespace sim {

using engine::Vec2;

/// A circle, or a band when it has a `reach`, that hurts whoever touches it.
struct Danger {
    Vec2 position;
    float radius = 0.f;
    /// From `position` to the far end of a warning line.
    Vec2 reach;
    Vec2 velocity;
    /// It turns to follow the hero.
    bool homing = false;
    float movesFrom = 0.f;
    float hurtsFrom = 0.f;
    float hurtsUntil = engine::infinity;
    /// How bad it is, against 1 for an ordinary enemy.
    float harm = 1.f;
};

struct Target {
    /// Of its feet, by which weapons measure their range.
    Vec2 position;
    Vec2 velocity;
    bool isBoss = false;
};

struct Sight {
    /// Game time.
    double moment = 0.0;
    std::vector<Danger> dangers;
    std::vector<Target> targets;
    /// Those on screen, and those seen earlier and left behind.
    std::vector<Vec2> orbs;
    /// Spots near the hero where they hit harder.
    std::vector<Vec2> goodGround;
    /// Where a boss that left the screen was last seen.
    std::vector<Vec2> lostBosses;
    /// From 0 to 1.
    float health = 1.f;
};

/// What players know of their own figure without looking: it goes where they steer it.
struct Hero {
    /// The middle of its body.
    Vec2 position;
    /// From there to its feet.
    Vec2 toFeet;
    float radius = 0.f;
    /// Where `position` can go.
    engine::Rect room;
    float speed = 0.f;
    float attackRange = 0.f;
    float pickupRadius = 0.f;
    /// 0 without the stamina for it.
    float dashDistance = 0.f;
    bool dashEmpowers = false;
};

}  // namespace sim
