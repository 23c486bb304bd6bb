/*
 * Builds the set of numbers that GameSettings copies over its own stats at every reset, before the
 * character and the weapon add their bonuses.
 */
#include "game/run/run_stats.hpp"

namespace game {

RunStats RunStats::Initial() {
    // Fields not named here keep the default from their declaration, so armor, luck and critical
    // chance begin at 0. The names must follow the order of declaration, or the code does not
    // compile. Current and maximum health match, as do those of stamina, so a run begins with both
    // full.
    return {
        .playerDamageMultiplier = 15,
        .enemySpawnMultiplier = 1.f,
        .canNotAttack = true,
        .characterSizeMultiplier = 1.f,
        .xpPercentage = 100,
        .healthPoints = 10,
        .staminaPoints = 5,
        .maxHealthPoints = 10,
        .healthRegenerationPerSecond = 0.8f,
        .maxStaminaPoints = 5,
        .staminaRegenerationPerSecond = 1.f,
        .movementSpeedPercentage = 100,
        .dashDistance = 4,
        .meleeDamagePercentage = 100,
        .rangeDamagePercentage = 100,
        .attackSpeedPercentage = 100,
        .lifeStealHP = 1,
        .rangePercentage = 100,
        .criticalDamagePercentage = 100,
        .knockBackRangePercentage = 100,
        .projectileSpeedPercentage = 100,
        .projectileAmount = 1,
        .projectileSplitAmount = 1,
        .electricChainTargets = 2,
        .explosionRadius = 4,
        .bleedingDamageMaxStacks = 7,
        .bleedingDamageDuration = 4,
        .lightDamageTargets = 1,
        .fireExpansionRadius = 5.f,
        .fireExpansionProbability = 10,
        .chaosMaxStacks = 2,
        .chaosProjectilesPerStack = 1,
        .projectileSpreadAngle = 20,
        .projectileSplitAngle = 90,
        .xpCollectionPercentage = 115,
    };
}

}  // namespace game
