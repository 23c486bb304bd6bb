/// The three ways to walk: to the player, at random, and away.
#pragma once

#include "game/enemies/enemy.hpp"

namespace game {

class ChaseState : public EnemyState {
public:
    using EnemyState::EnemyState;

    void Enter() override {}
    void Exit() override {}
    void Execute() override { enemy.Move(); }
};

/// Heads for a random point, and picks another on arrival, near an edge, or when it has taken too long.
class RoamState : public EnemyState {
public:
    using EnemyState::EnemyState;

    void Enter() override { roamTimer = roamingDuration; }
    void Exit() override {}
    void Execute() override;

private:
    static constexpr float roamingDuration = 10.f;

    Vec2 direction;
    Vec2 roamPosition;
    float roamTimer = 0.f;
};

/// Against an edge it slides along it.
class RunAwayState : public EnemyState {
public:
    using EnemyState::EnemyState;

    void Enter() override {}
    void Exit() override {}
    void Execute() override;
};

}  // namespace game
