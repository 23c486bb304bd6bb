/*
 * Turns the run's stats, the selected weapon and the character into the numbers of a hit. Most
 * damage kinds share one helper, which takes a percentage of weapon damage times player multiplier
 * and rounds up. Electric and chaos damage bring in a factor of the weapon first, and a critical
 * hit scales the finished base damage. No result is kept, so a changed stat counts from the next
 * call.
 */
#include "game/run/attack_manager.hpp"

#include "game/run/game_settings.hpp"

namespace game {
namespace {

const GameSettings& Run() { return GameSettings::Instance(); }

/// The division comes last: another order differs in the last bit, and rounding up makes that visible.
float Percent(float amount, int percentage) { return amount * static_cast<float>(percentage) / 100.f; }

// A weapon damage of 10 and a multiplier of 15 make a hit of 150; 25 percent of that is 37.5,
// which becomes 38.
int ShareOfHit(int percentage) {
    const float hit = AttackManager::playerMultiplier() * static_cast<float>(AttackManager::weaponDamage());
    return CeilToInt(Percent(hit, percentage));
}

}  // namespace

int AttackManager::weaponDamage() { return Run().selectedWeapon->baseDamage; }

float AttackManager::playerMultiplier() {
    return Run().selectedCharacter->CharacterDamageMultiplier() * static_cast<float>(Run().playerDamageMultiplier);
}

int AttackManager::calculateDamagePercentage() {
    return meleeMode ? Run().meleeDamagePercentage : Run().rangeDamagePercentage;
}

// The floor of 1 keeps a hit from doing nothing, or from healing, when penalties push the
// percentage to 0 or below.
int AttackManager::calculateBaseDamage() { return std::max(1, ShareOfHit(calculateDamagePercentage())); }

int AttackManager::CalculateFullBaseDamage() {
    const bool critical = static_cast<float>(Run().criticalDamageProbability) / 100.f > Random::Value();
    if (!critical) return calculateBaseDamage();

    // The hooks run before the damage is worked out, so a stat that one of them changes already
    // counts in this hit.
    for (ItemT4* item : Run().GetItemT4List()) item->criticalAppliesHeal();
    return CalculateCriticalDamage();
}

int AttackManager::CalculateCriticalDamage() {
    // The percentage comes on top of the normal hit: 100 gives a factor of 2, so a base damage of
    // 38 becomes 76.
    const float factor = static_cast<float>(Run().criticalDamagePercentage) / 100.f + 1.f;
    return CeilToInt(factor * static_cast<float>(calculateBaseDamage()));
}

int AttackManager::calculateExplosionDamage() { return ShareOfHit(Run().explosionDamagePercentage); }
int AttackManager::calculateBleedingDamage() { return ShareOfHit(Run().bleedingDamagePercentage); }
int AttackManager::calculateLightDamage() { return ShareOfHit(Run().lightDamagePercentage); }
int AttackManager::calculateThornDamage() { return ShareOfHit(Run().thornAuraDamagePercentage); }
int AttackManager::calculateFireDamage() { return ShareOfHit(Run().fireDamagePercentage); }

int AttackManager::calculateElectricDamage() {
    const float charged = Run().selectedWeapon->ElectricDamageFactor() * static_cast<float>(weaponDamage());
    return CeilToInt(Percent(charged * playerMultiplier(), Run().electricDamagePercentage));
}

int AttackManager::calculateChaosDamage() {
    const auto twisted = static_cast<float>(weaponDamage() * Run().selectedWeapon->ChaosDamageFactor());
    return CeilToInt(Percent(playerMultiplier() * twisted, Run().chaosDamagePercentage));
}

// The attack's own value is scaled here: 1.5 at 120 percent gives 1.8. Until an attack has written
// its value, the result is 0.
float AttackManager::calculateAttackSpeed() { return Percent(attackSpeed, Run().attackSpeedPercentage); }
float AttackManager::calculateAttackRange() { return Percent(attackRange, Run().rangePercentage); }
float AttackManager::calculateKnockBackRange() { return Percent(knockBackRange, Run().knockBackRangePercentage); }
float AttackManager::calculateStunChance() { return static_cast<float>(Run().stunChancePercentage); }

float AttackManager::calculateProjectileSpeed() {
    return Percent(Run().selectedWeapon->projectileSpeed, Run().projectileSpeedPercentage);
}

}  // namespace game
