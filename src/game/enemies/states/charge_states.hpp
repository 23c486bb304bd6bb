/// A charge: the enemy stops and glows red, and then rushes straight to a point that was fixed at the start. It can be
/// neither stunned nor knocked back meanwhile.
#pragma once

#include "game/enemies/enemy.hpp"

namespace game {

class DebuffController;

/// Aims a little past the player.
class ChargeTowardsCharacterState : public EnemyState {
public:
    using EnemyState::EnemyState;

    void Enter() override;
    void Exit() override;
    void Execute() override;
    float WindUp() const override { return startChargingTimer > windUpTime ? 0.f : startChargingTimer / windUpTime; }

    Vec2 EndPosition() const { return chargeEndPosition; }

    bool chargedFinished = true;

protected:
    virtual Vec2 calculateChargeEndPosition();

private:
    static constexpr float windUpTime = 0.5f;

    void ShakeOffDebuffs();
    void Glow(Color color, float amount);

    Vec2 chargeEndPosition;
    Vec2 direction;
    float startChargingTimer = 0.f;
    Ref<DebuffController> debuffs;
};

/// Aims at a random point within the configured distances, and marks it.
class ChargeTowardsRandomPositionState : public ChargeTowardsCharacterState {
public:
    ChargeTowardsRandomPositionState(Enemy& owner, Template hint)
        : ChargeTowardsCharacterState(owner), chargeHintTemplate(std::move(hint)) {}

    /// The hint is placed this far below the point and tilted back by 45 degrees, which foreshortens it.
    static constexpr Vec2 hintOffset{0.f, -2.f};
    static constexpr Vec2 hintScale{1.f, 0.70710677f};

    void Exit() override;

protected:
    Vec2 calculateChargeEndPosition() override;

private:
    Vec2 DrawPoint() const;

    Template chargeHintTemplate;
    Ref<Object> chargeHint;
};

}  // namespace game
