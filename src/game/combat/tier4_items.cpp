/*
 * Carries out the links between effects that the tier 4 items stand for. Each hook is handed the
 * enemy concerned, except the one for critical hits, and most pass it on to Afflict or Electrify.
 * These two check the applied element's damage percentage first, so an item stays idle at 0.
 */
#include "game/combat/tier4_items.hpp"

#include "game/actors/health.hpp"
#include "game/combat/electric_chain.hpp"
#include "game/combat/explosion.hpp"
#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/debuffs/debuffs.hpp"

namespace game {
namespace {

// Kind must be the exact debuff class, since the controller compares type ids. An enemy without a
// controller is left alone.
template <class Kind>
void Afflict(Object& enemy, int elementPercentage) {
    if (elementPercentage <= 0) return;
    if (auto* controller = enemy.GetInChildren<DebuffController>()) controller->AddDebuff<Kind>();
}

void Electrify(Collider& enemy) {
    if (GameSettings::Instance().electricDamagePercentage > 0) ElectricChain<DamageDealer>::StartChain(enemy, 2);
}

}  // namespace

void ChaosAppliesBleeding::chaosAppliesBleeding(Collider& enemy) {
    Afflict<Bleeding>(enemy.Host(), GameSettings::Instance().bleedingDamagePercentage);
}

void ChaosAppliesElectric::chaosAppliesElectric(Collider& enemy) { Electrify(enemy); }

void CriticalAppliesHeal::criticalAppliesHeal() { Health::HealByLifesteal(); }

void ElectricAppliesBleeding::electricAppliesBleeding(Object& enemy) {
    Afflict<Bleeding>(enemy, GameSettings::Instance().bleedingDamagePercentage);
}

void ExplosionAppliesElectric::explosionAppliesElectric(Collider& enemy) { Electrify(enemy); }

void ExplosionAppliesFire::explosionAppliesFire(Object& enemy) {
    const GameSettings& run = GameSettings::Instance();
    // Both elements are required: with fire at 50 and explosion at 0 nothing is set off.
    if (run.fireDamagePercentage > 0 && run.explosionDamagePercentage > 0) ExplosionDamage::Detonate(enemy.Position());
}

void LightAppliesChaos::lightAppliesChaos(Object& enemy) {
    Afflict<Chaos>(enemy, GameSettings::Instance().chaosDamagePercentage);
}

void LightAppliesElectric::lightAppliesElectric(Object& enemy) {
    // The chain starts from a collider but the hook gets an object, so one without a collider is
    // skipped.
    if (Collider* body = enemy.Get<Collider>()) Electrify(*body);
}

}  // namespace game
