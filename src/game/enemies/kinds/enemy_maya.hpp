/// The final boss. She charges to a random point, then fires lasers or summons until she may charge again, and does all
/// of it faster the longer the fight lasts. She places herself in the middle of the arena.
#pragma once

#include <optional>

#include "game/enemies/states/charge_states.hpp"
#include "game/enemies/states/random_state.hpp"

namespace game {

class EnemyMaya : public Enemy {
public:
    /// Also rewinds her configuration, which she changes as the fight goes on.
    void Init(Vec2 spawnPoint) override;

    void Prepare() override { Init({}); }
    void FrameStep() override;

    /// The laser.
    Template projectile;
    Template chargeHintTemplate;
    Template spawnProjectileTemplate;

protected:
    EnemyState& FirstState() override { return *chargeTowardsRandomPositionState; }
    void AddTransitions(std::vector<EnemyTransition>& list) override;
    /// Without her the run could not end, so she is held back instead of removed.
    void KeepToArena() override;

private:
    bool mayCharge() const { return chargeAgainTimer >= configuration->chargeAttackReloadTime; }
    bool mayAttack() const { return chargeTowardsRandomPositionState->chargedFinished && !attackState; }
    std::vector<std::unique_ptr<EnemyState>> Attacks();

    bool attackState = false;  // would hold back her attacks; nothing sets it
    float chargeAgainTimer = 0.f;
    std::optional<ChargeTowardsRandomPositionState> chargeTowardsRandomPositionState;
    std::optional<RandomState> randomState;
};

}  // namespace game
