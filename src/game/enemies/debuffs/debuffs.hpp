/// The six debuffs. Each reads the run's stats at the moment it acts.
#pragma once

#include <vector>

#include "game/enemies/debuffs/debuff.hpp"

namespace game {

/// Every hit adds a stack that keeps its damage; twice a second the enemy takes the sum.
class Bleeding : public Debuff {
public:
    void Enter(Enemy& enemy) override;
    void Exit(Enemy& enemy) override;
    void Execute(Enemy& enemy) override;

private:
    std::vector<int> damageStacks;  // oldest first
    float applyDamageTimer = 0.f;
};

/// Gathers stacks and never runs out, provided its duration is above 0. At the enemy's death it bursts into bolts.
class Chaos : public Debuff {
public:
    void Enter(Enemy& enemy) override;
    void Exit(Enemy& enemy) override;
    void Execute(Enemy&) override {}

    void SpawnChaosProjectiles(Vec2 spawnPosition);

private:
    int projectilesPerStack = 0;
    int stackCount = 0;
};

/// Burns in ticks, and may leap to the neighbours at each.
class Fire : public Debuff {
public:
    void Enter(Enemy& enemy) override;
    void Exit(Enemy& enemy) override;
    void Execute(Enemy& enemy) override;

    void ApplyDamage(Enemy& enemy);
    void Expand(Enemy& enemy) const;

private:
    float applyDamageTimer = 0.f;
    LayerMask layerMask;
};

class Freeze : public Debuff {
public:
    void Enter(Enemy& enemy) override;
    void Exit(Enemy& enemy) override;
    void Execute(Enemy&) override { DebuffTimer += Time::Delta(); }
};

/// Slides the enemy straight away from the player, at most to the arena's edge.
class KnockBack : public Debuff {
public:
    void Enter(Enemy& enemy) override;
    void Execute(Enemy& enemy) override;

private:
    Vec2 enemyPositionAfterKnockBack;
    Vec2 enemyPositionOnEnter;
};

class Stun : public Debuff {
public:
    void Enter(Enemy& enemy) override;
    void Exit(Enemy& enemy) override;
    void Execute(Enemy&) override { DebuffTimer += Time::Delta(); }
};

}  // namespace game
