/*
 * Maps each stat to a function that words its effect with the numbers of the current run. The
 * table stores functions and not finished texts, so a caller may keep what it looked up and call
 * it again after the run has changed. Sentences whose formulas depend on the weapon and the
 * character are wrapped in a guard that yields an empty text until both are selected. Values pass
 * through a few shared helpers for rounding and for turning aura multipliers into units.
 */
#include "game/menus/tooltips/tooltip_provider.hpp"

#include <map>

#include "game/player/character_health.hpp"
#include "game/player/movement.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/run/item_drop_calculation.hpp"

namespace game {
namespace {

using enum StatsType;
using Sentence = TooltipProvider::Sentence;

// Fetched anew for every value, so that no sentence holds on to old settings.
const GameSettings& Run() { return GameSettings::Instance(); }

/// Adding zero turns a negative zero into a plain one.
double Round(float value) { return RoundToDecimals(value, 2) + 0.0; }
// Keeps at most two decimals: 1/3 becomes 0.33.
std::string Rounded(float value) { return NumberText(Round(value)); }
// Turns a multiplier into units by way of a base radius of 3: a multiplier of 1.5 gives 4.5 units.
// The freezing, thorn and bleeding auras share it, so their texts change together.
std::string AuraRange(float multiplier) { return Rounded(multiplier * 3.f); }

/// For a sentence whose formulas need a weapon and a character.
Sentence Armed(Sentence sentence) {
    // The check runs at each call and not when the table is built, so the same entry starts to
    // give text as soon as both are selected. The wrapped sentence is not called before that,
    // which keeps its formulas from running without a weapon or a character.
    return [sentence] { return Run().selectedWeapon && Run().selectedCharacter ? sentence() : ""; };
}

std::string ArmorSentence() {
    // The factor is the share of damage that still gets through, so the text shows its complement:
    // 0.8 gives 80 taken and 20 reduced. The difference is rounded once more because the
    // subtraction can bring back stray binary digits, as in 100 - 66.67.
    const double taken = Round(CharacterHealth::ReductionFactor() * 100.f);
    return Format("You take {} % reduced damage", Rounded(static_cast<float>(100.0 - taken)));
}

std::string LuckSentence() {
    const float t1 = ItemDropCalculation::Tier1Chance();
    const float t2 = ItemDropCalculation::Tier2Chance();
    const float t3 = ItemDropCalculation::Tier3Chance();
    // The chances serve as weights and need not add up to 1: weights of 6, 3 and 1 give 60, 30 and
    // 10 percent. Each share is rounded by itself, so three equal weights show 33.33 each, which
    // adds up to 99.99.
    const auto share = [sum = t1 + t2 + t3](float weight) { return Rounded(weight / sum * 100.f); };
    return Format("Your chance for T1 | T2 | T3 items are {}% | {}% | {}%", share(t1), share(t2), share(t3));
}

// Serves both the damage and the target stat, as one sentence explains the pair. The explosion,
// freezing, light and thorn sentences are shared in the same way.
std::string ElectricSentence() {
    return Format("Your attacks deal {} damage to enemies and the next {} closest enemies",
                  AttackManager::calculateElectricDamage(), Run().electricChainTargets);
}

std::string ExplosionSentence() {
    return Format("Your explosions deal {} to all enemies within a radius of {} units",
                  AttackManager::calculateExplosionDamage(), Run().explosionRadius);
}

// Reads only run settings and no attack formula, so its entries need no guard.
std::string FreezeSentence() {
    return Format("Enemies within a range of {} units get slowed by {}%", AuraRange(Run().freezingAuraRadiusMultiplier),
                  Run().freezingSlowdownPercentage);
}

std::string LightSentence() {
    return Format("Your attacks deal {} damage to {} random enemies", AttackManager::calculateLightDamage(),
                  Run().lightDamageTargets);
}

// The interval is the reciprocal of the attack speed: 2.5 attacks per second give a thorn hit
// every 0.4 seconds. A faster attack therefore shortens this text's interval too.
std::string ThornSentence() {
    return Format("Enemies within a range of {} units receive {} damage every {} seconds",
                  AuraRange(Run().thornAuraRadiusMultiplier), AttackManager::calculateThornDamage(),
                  Rounded(1.f / AttackManager::calculateAttackSpeed()));
}

// Building the table calls none of the sentences, so it does not touch the run's settings and can
// happen at program start. An entry whose formula needs the weapon or the character has to go
// through Armed; the others also give text before a selection is made.
const std::map<StatsType, Sentence> tooltipDictionary{
    {HEALTH, [] { return Format("Your maximum health is {}", Run().maxHealthPoints); }},
    {HEALTH_REG,
     [] {
         // The rate is turned into a waiting time: 0.2 points per second read as one point each 5
         // seconds.
         return Format("You regenerate 1 health point each {} seconds",
                       Rounded(1.f / Run().healthRegenerationPerSecond));
     }},
    {ARMOR, ArmorSentence},
    {ATTACK_SPEED,
     Armed([] { return Format("You attack {} times per second", Rounded(AttackManager::calculateAttackSpeed())); })},
    {ATTACK_RANGE,
     Armed([] { return Format("Your attack range is {} units", Rounded(AttackManager::calculateAttackRange())); })},
    {ATTACK_DAMAGE,
     Armed([] { return Format("Your attacks deal {} damage to enemies", AttackManager::calculateBaseDamage()); })},
    {CRIT_CHANCE,
     [] {
         // Percentages held in the run's settings are printed as they are, without scaling by 100.
         return Format("Your attacks have a {} % chance to apply critical damage", Run().criticalDamageProbability);
     }},
    {CRIT_DAMAGE, Armed([] {
         return Format("Your critical hits deal {} damage to enemies", AttackManager::CalculateCriticalDamage());
     })},
    {MOVEMENT_SPEED,
     [] { return Format("You move {} units per second", Rounded(Movement::calculateMovementSpeed())); }},
    {DASH_RANGE, [] { return Format("You can dash up to {} units", Run().dashDistance); }},
    {STAMINA, [] { return Format("Your maximum stamina is {}", Run().maxStaminaPoints); }},
    {STAMINA_REG,
     [] {
         // The same reciprocal as for health: 0.5 points per second give 2 seconds.
         return Format("You regenerate 1 stamina point each {} seconds",
                       Rounded(1.f / Run().staminaRegenerationPerSecond));
     }},
    {LUCK, LuckSentence},
    {LIFESTEAL, [] { return Format("Your attacks have a {} % chance to heal you 1 HP", Run().lifeStealPercentage); }},
    {XP, [] { return Format("You get {} % of the xp that you collect.", Run().xpPercentage); }},
    {XP_RANGE, [] { return Format("You have a xp collection range of {}", Run().xpCollectionPercentage); }},
    {PROJECTILE_AMOUNT, [] { return Format("Your range attacks spawn {} projectiles", Run().projectileAmount); }},
    {PROJECTILE_PENETRATION,
     [] { return Format("Your projectiles pierce through {} enemies", Run().projectilePenetration); }},
    {PROJECTILE_SPLIT,
     [] { return Format("Your projectiles split into {} projectiles on the first hit", Run().projectileSplitAmount); }},
    {PROJECTILE_SPEED, Armed([] {
         return Format("Your projectiles travel {} units per second",
                       Rounded(AttackManager::calculateProjectileSpeed()));
     })},
    {PROJECTILE_RETURN,
     [] {
         // The inserted piece brings its own spaces, because the placeholder stands directly
         // between two words: the result is "will return" or "will not return".
         return Format("Your projectiles will{}return on reaching max range.", Run().projectileReturn ? " " : " not ");
     }},
    {KNOCKBACK,
     [] {
         // Goes straight to NumberText, without the rounding to two decimals that Rounded adds.
         return Format("Your attacks knock normal enemies back by {} units.",
                       NumberText(AttackManager::calculateKnockBackRange()));
     }},
    {STUN, [] { return Format("Your chance to stun enemies for 1 second is {}%", Run().stunChancePercentage); }},
    {BLEEDING_DAMAGE, Armed([] {
         return Format("You deal {} blood damage per second to enemies for each bleeding stack",
                       AttackManager::calculateBleedingDamage());
     })},
    {BLEEDING_DURATION,
     [] { return Format("When you hit an enemy it will bleed for {} seconds", Run().bleedingDamageDuration); }},
    {BLEEDING_STACKS,
     [] {
         return Format("Your bleeding stacks on an enemy can stack up to a maximum of {} stacks",
                       Run().bleedingDamageMaxStacks);
     }},
    {BLEEDING_AURA,
     [] {
         return Format("Every second a bleeding stack gets applied to enemies within a range of {} units",
                       AuraRange(Run().bleedingAuraRadiusMultiplier));
     }},
    {CHAOS_DAMAGE, Armed([] {
         return Format("Your chaos projectiles deal {} damage to enemies", AttackManager::calculateChaosDamage());
     })},
    {CHAOS_STACKS,
     [] {
         return Format("Your chaos stacks on an enemy can stack up to a maximum of {} stacks", Run().chaosMaxStacks);
     }},
    {CHAOS_PROJECTILES,
     [] {
         return Format("When an enemy dies it will spawn {} chaos projectiles for each chaos stack",
                       Run().chaosProjectilesPerStack);
     }},
    {ELECTRIC_DAMAGE, Armed(ElectricSentence)},
    {ELECTRIC_TARGETS, Armed(ElectricSentence)},
    {EXPLOSION_DAMAGE, Armed(ExplosionSentence)},
    {EXPLOSION_RADIUS, Armed(ExplosionSentence)},
    {FIRE_DAMAGE, Armed([] {
         return Format("You deal {} fire damage per second over 5 seconds to enemies",
                       AttackManager::calculateFireDamage());
     })},
    {FIRE_EXPANSION_RADIUS,
     [] {
         return Format("Burning enemies can spread fire to other enemies within a radius of {} units",
                       NumberText(Run().fireExpansionRadius));
     }},
    {FIRE_EXPANSION_CHANCE,
     [] { return Format("The chance of burning enemies to spread fire is {}%", Run().fireExpansionProbability); }},
    {FREEZE_SLOW, FreezeSentence},
    {FREEZE_AURA, FreezeSentence},
    {LIGHT_DAMAGE, Armed(LightSentence)},
    {LIGHT_TARGETS, Armed(LightSentence)},
    {THORN_DAMAGE, Armed(ThornSentence)},
    {THORN_AURA, Armed(ThornSentence)},
    {LEVEL, [] { return "Your Current level."; }},
    {CHARACTER, [] { return Run().selectedCharacter ? Run().selectedCharacter->description : ""; }},
    {WEAPON, [] { return Run().selectedWeapon ? Run().selectedWeapon->description : ""; }},
};

}  // namespace

Sentence TooltipProvider::findTooltip(StatsType statsType) {
    // A stat without an entry gives an empty function, not one that returns an empty text. Calling
    // it would throw std::bad_function_call, so a new stat needs a row in the table.
    const auto entry = tooltipDictionary.find(statsType);
    return entry == tooltipDictionary.end() ? Sentence() : entry->second;
}

}  // namespace game
