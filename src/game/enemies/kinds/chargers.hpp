/// The enemies that charge whenever the player is in range and they have caught their breath.
#pragma once

#include "game/enemies/states/charge_states.hpp"
#include "game/enemies/states/moving_states.hpp"

namespace game {

/// Between charges it is in its first state.
class ChargingEnemy : public Enemy {
public:
    void FrameStep() override;

protected:
    void AddTransitions(std::vector<EnemyTransition>& list) override;

private:
    bool mayCharge() const;
    bool chargeFinished() const { return chargeTowardsCharacterState.chargedFinished; }

    float chargeAgainTimer = 0.f;
    ChargeTowardsCharacterState chargeTowardsCharacterState{*this};
};

class EnemyCharge : public ChargingEnemy {
protected:
    EnemyState& FirstState() override { return chaseState; }

private:
    ChaseState chaseState{*this};
};

class EnemyChargeRoam : public ChargingEnemy {
protected:
    EnemyState& FirstState() override { return roamState; }

private:
    RoamState roamState{*this};
};

}  // namespace game
