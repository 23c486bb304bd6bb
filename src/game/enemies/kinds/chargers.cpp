/*
 * Adds the charge and the way back to whatever `FirstState` a subclass names.
 */
#include "game/enemies/kinds/chargers.hpp"

namespace game {

void ChargingEnemy::FrameStep() {
    // Held at zero throughout a charge, so the reload time counts from its end, not from its
    // start.
    if (CurrentState() == &chargeTowardsCharacterState) chargeAgainTimer = 0.f;
    chargeAgainTimer += Time::Delta();
}

void ChargingEnemy::AddTransitions(std::vector<EnemyTransition>& list) {
    list.push_back({chargeTowardsCharacterState, [this] { return mayCharge(); }});
    list.push_back({FirstState(), [this] { return chargeFinished(); }});
}

bool ChargingEnemy::mayCharge() const {
    return DistanceToPlayer() <= configuration->chargeAttackRange &&
           chargeAgainTimer >= configuration->chargeAttackReloadTime;
}

}  // namespace game
