/*
 * Checks in each physics step which auras overlap the enemy, and applies a brief freeze, bleeding
 * or thorn damage. The loop only notes what was found and advances the timers; the effects follow
 * after it. Bleeding and thorns wait for their timers, while the slow is renewed in every step.
 * Slow and bleeding pass through the debuff controller and do nothing without one, whereas thorns
 * hurt the health directly.
 */
#include "game/enemies/enemy_aura_detector.hpp"

#include "engine/physics/physics.hpp"
#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/debuffs/debuffs.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/run/attack_manager.hpp"

namespace game {
namespace {

const Symbol slowAura("SlowAura"), bleedAura("BleedAura"), thornAura("ThornAura");

constexpr float reach = 1.f;
constexpr float bleedingInterval = 1.f;
constexpr float slowDuration = 0.1f;

bool ThornsAreDue(float timer) {
    const float rate = AttackManager::calculateAttackSpeed();
    // The thorns follow the attack speed: 2.5 attacks per second make them due every 0.4 s. A rate
    // of 0 means never, and the first test keeps it out of the division.
    return rate > 0.f && timer >= 1.f / rate;
}

}  // namespace

void EnemyAuraDetector::Prepare() {
    debuffController = Host().GetInChildren<DebuffController>();
    health = Host().Get<EnemyHealth>();
}

void EnemyAuraDetector::PhysicsStep() {
    bool slowed = false, bleeding = false, thorns = false;
    for (const Collider& aura : Physics::OverlapCircle(Host().Position(), reach, auraLayerMask)) {
        const Symbol tag = aura.Host().Tag();
        if (tag == slowAura) {
            slowed = true;
        } else if (tag == bleedAura) {
            bleeding = true;
            bleedingTimer += Time::physicsStep;
        } else if (tag == thornAura) {
            thorns = true;
            thornTimer += Time::physicsStep;
        }
    }

    if (slowed) ApplySlow();
    if (bleeding && bleedingTimer >= bleedingInterval) ApplyBleeding();
    if (thorns && ThornsAreDue(thornTimer)) ApplyThornDamage();
    // Leaving the aura discards the time gathered so far: after 0.9 s inside and one step outside,
    // the full second starts again. Bleeding that was already applied is not ended here.
    if (!bleeding) RemoveBleeding();
    if (!thorns) RemoveThorn();
}

void EnemyAuraDetector::ApplySlow() {
    if (!debuffController) return;
    const Freeze* running = debuffController->ActiveDebuffOfType<Freeze>();
    // A longer freeze is left alone, so the aura does not cut it short. The aura's own, at exactly
    // this duration, passes the test and is renewed.
    if (running && running->debuffDuration > slowDuration) return;

    debuffController->AddDebuff<Freeze>();
    // The short duration stays on purpose: once the aura has touched an enemy, a weapon's freeze is as brief.
    if (Freeze* freeze = debuffController->ActiveDebuffOfType<Freeze>()) freeze->debuffDuration = slowDuration;
}

void EnemyAuraDetector::ApplyBleeding() {
    bleedingTimer = 0.f;
    if (debuffController) debuffController->AddDebuff<Bleeding>();
}

void EnemyAuraDetector::ApplyThornDamage() {
    thornTimer = 0.f;
    const int damage = AttackManager::calculateThornDamage();
    // The factor relates the hit to the base damage: thorns of 15 against a base of 10 give 1.5.
    const float factor = static_cast<float>(damage) / static_cast<float>(AttackManager::calculateBaseDamage());
    health->TakeDamage(damage, StatisticIdentifierCollection::Thorn, factor);
}

}  // namespace game
