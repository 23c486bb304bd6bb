/*
 * Flattens a run into the name and value pairs that go out with its end event. Most values are
 * copied straight from the `GameSettings` passed in, and the two selections are reduced to their
 * asset names. The damage totals do not come from `run` but from `StatisticsCollector`, so they
 * are whatever the collector holds at the moment of the call. The call therefore has to come
 * before `StatisticsCollector::Init` prepares the next run.
 */
#include "game/flow/end_run_parameters.hpp"

#include "game/run/statistics_collector.hpp"

namespace game {
namespace {

using Damage = StatisticIdentifierCollection;

// Accepts a null selection, so the event can be built even when no character or weapon is chosen.
std::string NameOf(const Asset* selection) { return selection ? selection->name : ""; }

// Passes the total through `ToInt`, so the damage figures are reported as whole numbers, whereas
// the weapon achievements compare the same statistic as a float.
int Statistic(const StatisticsIdentifier& kind) {
    return ToInt(StatisticsCollector::FindStatistics(kind).StatisticsValue);
}

}  // namespace

// The keys are the names under which the values are recorded, so renaming one separates new
// reports from earlier ones although the code still compiles. Eight of the damage totals are named
// after their kind; the ninth, `damageReceived`, is the statistic filed under `Enemy`, the same
// one that `FlameThrowerAchievement` tests for zero. A new setting does not appear in the report
// by itself: it needs its own entry here.
Json::Members EndRunParameters(const GameSettings& run) {
    return {
        {"waveLevel", run.waveLevel},
        {"gameWon", run.gameWon},
        {"playerDamageMultiplier", run.playerDamageMultiplier},
        {"enemyHealthMultiplier", run.enemyHealthMultiplier},
        {"selectedCharacter", NameOf(run.selectedCharacter)},
        {"selectedWeapon", NameOf(run.selectedWeapon)},
        {"playerLevel", run.level},
        {"maxHealthPoints", run.maxHealthPoints},
        {"maxStaminaPoints", run.maxStaminaPoints},
        {"healthRegenerationPerSecond", run.healthRegenerationPerSecond},
        {"staminaRegenerationPerSecond", run.staminaRegenerationPerSecond},
        {"movementSpeedPercentage", run.movementSpeedPercentage},
        {"dashDistance", run.dashDistance},
        {"armor", run.armor},
        {"luckPercentage", run.luckPercentage},
        {"meleeDamagePercentage", run.meleeDamagePercentage},
        {"rangeDamagePercentage", run.rangeDamagePercentage},
        {"attackSpeedPercentage", run.attackSpeedPercentage},
        {"lifeStealPercentage", run.lifeStealPercentage},
        {"rangePercentage", run.rangePercentage},
        {"criticalDamageProbability", run.criticalDamageProbability},
        {"criticalDamagePercentage", run.criticalDamagePercentage},
        {"knockBackRangePercentage", run.knockBackRangePercentage},
        {"stunChancePercentage", run.stunChancePercentage},
        {"projectileSpeedPercentage", run.projectileSpeedPercentage},
        {"projectileAmount", run.projectileAmount},
        {"projectilePenetration", run.projectilePenetration},
        {"projectileSplitAmount", run.projectileSplitAmount},
        {"projectileReturn", run.projectileReturn},
        {"electricChainTargets", run.electricChainTargets},
        {"electricDamagePercentage", run.electricDamagePercentage},
        {"explosionRadius", run.explosionRadius},
        {"explosionDamagePercentage", run.explosionDamagePercentage},
        {"bleedingDamagePercentage", run.bleedingDamagePercentage},
        {"bleedingDamageMaxStacks", run.bleedingDamageMaxStacks},
        {"bleedingDamageDuration", run.bleedingDamageDuration},
        {"freezingSlowdownPercentage", run.freezingSlowdownPercentage},
        {"lightDamagePercentage", run.lightDamagePercentage},
        {"lightDamageTargets", run.lightDamageTargets},
        {"fireDamagePercentage", run.fireDamagePercentage},
        {"fireExpansionRadius", run.fireExpansionRadius},
        {"fireExpansionProbability", run.fireExpansionProbability},
        {"chaosDamagePercentage", run.chaosDamagePercentage},
        {"chaosMaxStacks", run.chaosMaxStacks},
        {"chaosProjectilesPerStack", run.chaosProjectilesPerStack},
        {"thornAuraDamagePercentage", run.thornAuraDamagePercentage},
        {"freezingAuraRadiusMultiplier", run.freezingAuraRadiusMultiplier},
        {"bleedingAuraRadiusMultiplier", run.bleedingAuraRadiusMultiplier},
        {"thornAuraRadiusMultiplier", run.thornAuraRadiusMultiplier},
        {"projectileSpreadAngle", run.projectileSpreadAngle},
        {"projectileSplitAngle", run.projectileSplitAngle},
        {"xpCollectionPercentage", run.xpCollectionPercentage},
        {"baseDamage", Statistic(Damage::Base)},
        {"explosionDamage", Statistic(Damage::Explosion)},
        {"electricDamage", Statistic(Damage::Electric)},
        {"bloodDamage", Statistic(Damage::Blood)},
        {"lightDamage", Statistic(Damage::Light)},
        {"fireDamage", Statistic(Damage::Fire)},
        {"chaosDamage", Statistic(Damage::Chaos)},
        {"thornDamage", Statistic(Damage::Thorn)},
        {"damageReceived", Statistic(Damage::Enemy)},
    };
}

}  // namespace game
