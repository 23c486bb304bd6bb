/// The enemies that stop and shoot once the player is in range. They give up only at a greater distance than the one
/// at which they began, so that they do not dither.
#pragma once

#include "game/enemies/states/moving_states.hpp"
#include "game/enemies/states/shoot_states.hpp"

namespace game {

class ShootingEnemy : public Enemy {
public:
    /// Not read: its shots come from the scene's pool.
    Template projectileTemplate;

protected:
    /// Shoots in range, and goes back to its first state out of range.
    void AddRangeTransitions(std::vector<EnemyTransition>& list, EnemyState& shootState);

private:
    bool inAttackRange() const { return DistanceToPlayer() <= configuration->rangeAttackRange; }
    bool outOfAttackRange() const { return DistanceToPlayer() >= configuration->rangeAttackRange + 2.f; }
};

class EnemyRange : public ShootingEnemy {
protected:
    EnemyState& FirstState() override { return chaseState; }
    void AddTransitions(std::vector<EnemyTransition>& list) override { AddRangeTransitions(list, singleShootState); }

private:
    ChaseState chaseState{*this};
    SingleShootState singleShootState{*this};
};

class EnemyRangeRoam : public ShootingEnemy {
protected:
    EnemyState& FirstState() override { return roamState; }
    void AddTransitions(std::vector<EnemyTransition>& list) override { AddRangeTransitions(list, singleShootState); }

private:
    RoamState roamState{*this};
    SingleShootState singleShootState{*this};
};

/// A wave boss that shoots rings.
class EnemyThavok : public ShootingEnemy {
protected:
    EnemyState& FirstState() override { return roamState; }
    void AddTransitions(std::vector<EnemyTransition>& list) override { AddRangeTransitions(list, multiShootState); }

private:
    MultiShootState multiShootState{*this};
    RoamState roamState{*this};
};

/// Keeps its distance.
class EnemyRangeRunAway : public ShootingEnemy {
protected:
    EnemyState& FirstState() override { return runAwayState; }
    void AddTransitions(std::vector<EnemyTransition>& list) override;

private:
    bool runAway() const { return DistanceToPlayer() <= configuration->rangeAttackRange - 5.f; }
    bool shoot() const { return DistanceToPlayer() <= configuration->rangeAttackRange; }
    bool chase() const { return DistanceToPlayer() >= configuration->rangeAttackRange + 5.f; }

    ChaseState chaseState{*this};
    RunAwayState runAwayState{*this};
    SingleShootState singleShootState{*this};
};

}  // namespace game
