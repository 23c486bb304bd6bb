/*
 * Each dealer checks its stat at the moment of the hit and adds its debuff to the controller if
 * the check passes. Weapons can therefore list dealers whose stat is still 0, and a stat raised
 * later takes effect without rebuilding the list. Most checks are plain switches; the stun is
 * drawn by chance.
 */
#include "game/combat/debuff_dealers.hpp"

#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/debuffs/debuffs.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void BleedingDebuff::ApplyDebuff(DebuffController& controller) {
    if (GameSettings::Instance().bleedingDamagePercentage > 0) controller.AddDebuff<Bleeding>();
}

void ChaosDebuff::ApplyDebuff(DebuffController& controller) {
    if (GameSettings::Instance().ChaosDebuffActive()) controller.AddDebuff<Chaos>();
}

void FireDebuff::ApplyDebuff(DebuffController& controller) {
    if (GameSettings::Instance().fireDamagePercentage > 0) controller.AddDebuff<Fire>();
}

void FreezeDebuff::ApplyDebuff(DebuffController& controller) {
    if (GameSettings::Instance().freezingSlowdownPercentage > 0) controller.AddDebuff<Freeze>();
}

void KnockBackDebuff::ApplyDebuff(DebuffController& controller) {
    if (AttackManager::calculateKnockBackRange() > 0.f) controller.AddDebuff<KnockBack>();
}

void StunDebuff::ApplyDebuff(DebuffController& controller) {
    // A chance of 25 stuns about one hit in four. The strict comparison means that a chance of 0
    // cannot stun.
    if (AttackManager::calculateStunChance() > Random::Range(0.f, 100.f)) controller.AddDebuff<Stun>();
}

}  // namespace game
