/// The health of bosses. They show it on a bar, belong to no pool and are not counted among the live enemies.
#pragma once

#include "game/enemies/enemy_health.hpp"

namespace game {

/// The final boss, whose death wins the run.
class EnemyBossHealth : public EnemyHealth {
public:
    void Die() override;

protected:
    void SetHealthPoints(int value) override;
};

/// A wave boss, which leaves a rich orb and counts towards the wave's reward.
class EnemyMiniBossHealth : public EnemyHealth {
public:
    void Die() override;

    /// Builds a `BossXp`.
    Template bossXP;

protected:
    void SetHealthPoints(int value) override;
};

}  // namespace game
