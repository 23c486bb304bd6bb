/// The enemies that only hurt by touch.
#pragma once

#include "game/enemies/states/moving_states.hpp"

namespace game {

/// Always chases.
class EnemyBase : public Enemy {
protected:
    EnemyState& FirstState() override { return chaseState; }
    void AddTransitions(std::vector<EnemyTransition>& list) override;

private:
    ChaseState chaseState{*this};
};

// These differ from it in their numbers and looks, and each has a pool of its own.
class EnemyBat : public EnemyBase {};
class EnemyWorm : public EnemyBase {};

/// Always chases; the heavy one.
class EnemyBrawler : public Enemy {
protected:
    EnemyState& FirstState() override { return chaseState; }
    void AddTransitions(std::vector<EnemyTransition>& list) override;

private:
    ChaseState chaseState{*this};
};

/// Wanders until the player comes near.
class EnemyBaseRoam : public Enemy {
protected:
    EnemyState& FirstState() override { return chaseState; }
    void AddTransitions(std::vector<EnemyTransition>& list) override;

private:
    ChaseState chaseState{*this};
    RoamState roamState{*this};
};

}  // namespace game
