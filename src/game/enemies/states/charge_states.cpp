/*
 * `Enter` fixes the end point and direction once, and `Execute` counts the wind-up, then walks
 * along that direction until the end is reached or passed. It reports this through
 * `chargedFinished`, which the enemy's transitions read. The random variant changes only how the
 * end point is chosen, and adds a hint that lives as long as the charge.
 */
#include "game/enemies/states/charge_states.hpp"

#include "game/actors/shader_manager.hpp"
#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/debuffs/debuffs.hpp"
#include "game/services/map_manager.hpp"

namespace game {

void ChargeTowardsCharacterState::Enter() {
    debuffs = enemy.Host().GetInChildren<DebuffController>();
    ShakeOffDebuffs();
    // Still true from the last charge, or from construction, and would otherwise end this one at
    // once.
    chargedFinished = false;
    startChargingTimer = 0.f;
    // Virtual, and called once per charge, because the override also places a hint.
    chargeEndPosition = calculateChargeEndPosition();
    direction = Direction(enemy.Host().Position(), chargeEndPosition);
    Glow({1.5f, 0.f, 0.f, 1.f}, 1.f);
    enemy.Stopped = true;
}

void ChargeTowardsCharacterState::Exit() {
    Glow(Color::White(), 0.f);
    // Undoes what the charge set, including a stop that is still in force if it ends during the
    // wind-up.
    enemy.AccelerationPercentage = 0.f;
    enemy.Stopped = false;
}

void ChargeTowardsCharacterState::Execute() {
    // Repeated in each step, since a debuff may land in the middle of the charge.
    ShakeOffDebuffs();
    startChargingTimer += Time::physicsStep;
    if (startChargingTimer > windUpTime) {
        enemy.Stopped = false;
        enemy.AccelerationPercentage = enemy.Configuration().chargeAttackSpeedPercentage;
        enemy.Walk(direction);
    }

    // One that was nudged aside, or is very fast, may pass the end without ever coming near it.
    const Vec2 rest = chargeEndPosition - enemy.Host().Position();
    // For an end at (10, 0) and direction (1, 0), an enemy at (10.4, 1) is 1.08 away, too far for
    // the first test, but the dot product is -0.4 and ends the charge.
    if (rest.Length() <= 0.5f || Dot(rest, direction) <= 0.f) chargedFinished = true;
}

Vec2 ChargeTowardsCharacterState::calculateChargeEndPosition() {
    return MapManager::BoundPoint(enemy.Player()->Position() + enemy.towardsPlayer() * 1.5f);
}

void ChargeTowardsCharacterState::ShakeOffDebuffs() {
    if (!debuffs) return;
    debuffs->RemoveDebuff<KnockBack>();
    debuffs->RemoveDebuff<Stun>();
}

void ChargeTowardsCharacterState::Glow(Color color, float amount) {
    ShaderManager& shader = enemy.GetShaderManager();
    // A hit flash ends on the initial values, so the glow outlasts it.
    shader.SetInitialHitEffectColor(color);
    shader.SetInitialHitEffectAmount(amount);
    shader.applyHitEffectColor(color);
    shader.applyHitEffectAmount(amount);
}

void ChargeTowardsRandomPositionState::Exit() {
    ChargeTowardsCharacterState::Exit();
    Destroy(chargeHint);
}

Vec2 ChargeTowardsRandomPositionState::calculateChargeEndPosition() {
    const Vec2 point = DrawPoint();
    Destroy(chargeHint);  // of a charge that a restart cut short
    chargeHint = Instantiate(chargeHintTemplate, point + hintOffset);
    chargeHint->SetLocalScale(hintScale);
    return point;
}

Vec2 ChargeTowardsRandomPositionState::DrawPoint() const {
    constexpr int attempts = 1000;
    const EnemyConfiguration& tuning = enemy.Configuration();
    const Vec2 position = enemy.Host().Position();
    // Draws until a point falls within the distances: with limits of 6 and 15, one 4 units away is
    // rejected and one 10 away taken. The cap keeps impossible limits from looping for ever.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Vec2 point = MapManager::RandomPoint();
        const float distance = Distance(position, point);
        if (distance >= tuning.minRandomChargeDistance && distance <= tuning.maxRandomChargeDistance) return point;
    }
    return position;  // no point of the arena fits, so this charge ends at once
}

}  // namespace game
