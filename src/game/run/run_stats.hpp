/// The numbers of a run that items, characters and weapons change. For percentages that multiply, 100 is neutral.
#pragma once

namespace game {

// Keeps the numbers of a run as plain public fields, with small methods that add to them.
// GameSettings inherits from it, so the rules read the fields straight from the run, and a reset
// replaces them all in one assignment. The adders neither limit a value nor tell anyone of the
// change; a negative amount takes a bonus back. Health and stamina differ, because GameSettings
// has setters for them that respect the maximum and raise an event.
struct RunStats {
    /// What a run starts with, before the bonuses of its character and weapon.
    static RunStats Initial();

    // Compares every field, the fractions exactly, so a bonus added and taken back may still leave
    // two records unequal through rounding.
    bool operator==(const RunStats&) const = default;

    bool ChaosDebuffActive() const {
        // One factor at 0 is enough to switch the debuff off. A fresh run has 2 stacks and 1
        // projectile per stack but 0 percent damage, so it stays off until chaos damage is added.
        return chaosMaxStacks > 0 && chaosDamagePercentage > 0 && chaosProjectilesPerStack > 0;
    }

    // Melee and range percentages are stored apart, and an attack uses just one of them. Raising
    // both makes the bonus count whichever kind of weapon is held.
    void addDamage(int amount) {
        addMeleeDamage(amount);
        addRangeDamage(amount);
    }
    /// Sets rather than adds: only 1 switches it on.
    void addProjectileReturn(int amount) { projectileReturn = amount == 1; }
    void disableCanAttack() { canNotAttack = true; }
    void enableStartsWithOneHP() { startsWithOneHp = true; }

    void addProjectile(int amount) { projectileAmount += amount; }
    void addPenetration(int amount) { projectilePenetration += amount; }
    // Percentages grow by points and do not compound: two bonuses of 10 take 100 to 120, not 121.
    void addRange(int amount) { rangePercentage += amount; }
    void addMeleeDamage(int amount) { meleeDamagePercentage += amount; }
    void addRangeDamage(int amount) { rangeDamagePercentage += amount; }
    void addSplit(int amount) { projectileSplitAmount += amount; }
    void addLifestealPercentage(int amount) { lifeStealPercentage += amount; }
    void addExplosionRadius(int amount) { explosionRadius += amount; }
    void addElectricChainTargets(int amount) { electricChainTargets += amount; }
    void addHealthRegen(float amount) { healthRegenerationPerSecond += amount; }
    void addStaminaRegen(float amount) { staminaRegenerationPerSecond += amount; }
    void addMovementSpeedPercentage(int amount) { movementSpeedPercentage += amount; }
    // A distance rather than a percentage: adding 1 to the starting 4 gives a dash circle of
    // radius 5.
    void addDashDistance(int amount) { dashDistance += amount; }
    void addArmor(int amount) { armor += amount; }
    // Each point moves the item odds by taking 2 from the weight of tier 1 and giving 1 each to
    // tiers 2 and 3, until tier 1 reaches 0.
    void addLuck(int amount) { luckPercentage += amount; }
    void addAttackSpeed(int amount) { attackSpeedPercentage += amount; }
    void addCriticalDamageProbability(int amount) { criticalDamageProbability += amount; }
    void addCriticalDamagePercentage(int amount) { criticalDamagePercentage += amount; }
    void addKnockBackRange(int amount) { knockBackRangePercentage += amount; }
    void addStunChance(int amount) { stunChancePercentage += amount; }
    void addProjectileSpeed(int amount) { projectileSpeedPercentage += amount; }
    void addProjectileSpreadAngle(int amount) { projectileSpreadAngle += amount; }
    void addProjectileSplitAngle(int amount) { projectileSplitAngle += amount; }
    // Starts from 0 in a new run, so the first bonus is what makes this kind of damage appear at
    // all. The same holds for the explosion, bleeding, light, fire, chaos and thorn percentages.
    void addElectricDamage(int amount) { electricDamagePercentage += amount; }
    void addExplosionDamage(int amount) { explosionDamagePercentage += amount; }
    void addBleedingDamage(int amount) { bleedingDamagePercentage += amount; }
    void addBleedingDamageDuration(int amount) { bleedingDamageDuration += amount; }
    void addBleedingDamageMaxStacks(int amount) { bleedingDamageMaxStacks += amount; }
    void addFreezingSlowdown(int amount) { freezingSlowdownPercentage += amount; }
    void addLightDamage(int amount) { lightDamagePercentage += amount; }
    void addLightDamageTargets(int amount) { lightDamageTargets += amount; }
    void addFireDamage(int amount) { fireDamagePercentage += amount; }
    void addFireExpansionRadius(float amount) { fireExpansionRadius += amount; }
    void addFireExpansionProbability(int amount) { fireExpansionProbability += amount; }
    void addChaosDamage(int amount) { chaosDamagePercentage += amount; }
    void addChaosProjectilesPerStack(int amount) { chaosProjectilesPerStack += amount; }
    void addChaosMaxStacks(int amount) { chaosMaxStacks += amount; }
    void addThornAuraDamage(int amount) { thornAuraDamagePercentage += amount; }
    void addSlowingAuraRadiusMultiplier(float amount) { freezingAuraRadiusMultiplier += amount; }
    void addBleedingAuraRadiusMultiplier(float amount) { bleedingAuraRadiusMultiplier += amount; }
    void addThornAuraRadiusMultiplier(float amount) { thornAuraRadiusMultiplier += amount; }
    void addEnemySpawnMultiplier(float amount) { enemySpawnMultiplier += amount; }
    void addCharacterSizeMultiplier(float amount) { characterSizeMultiplier += amount; }
    void addXpPercentage(int amount) { xpPercentage += amount; }
    void addXpRange(int amount) { xpCollectionPercentage += amount; }

    // A plain factor, not a percentage: with a character factor of 1, a weapon damage of 10
    // becomes a hit of 150.
    int playerDamageMultiplier = 15;
    float enemySpawnMultiplier = 0.f;
    bool canNotAttack = false;  // no rule reads this or the next two
    bool startsWithOneHp = false;
    float characterSizeMultiplier = 0.f;

    int xpPercentage = 0;
    // Writing this field directly bypasses both the limit and the event that
    // GameSettings::SetHealthPoints raises.
    int healthPoints = 0;
    int staminaPoints = 0;
    int maxHealthPoints = 0;
    float healthRegenerationPerSecond = 0.f;
    int maxStaminaPoints = 0;
    float staminaRegenerationPerSecond = 0.f;
    int movementSpeedPercentage = 0;
    int dashDistance = 0;
    int armor = 0;
    int luckPercentage = 0;

    int meleeDamagePercentage = 0;
    int rangeDamagePercentage = 0;
    int attackSpeedPercentage = 0;
    int lifeStealPercentage = 0;
    int lifeStealHP = 0;  // health restored by one lifesteal
    int rangePercentage = 0;
    // In whole percent: 25 is compared as 0.25 with a random draw.
    int criticalDamageProbability = 0;
    // Extra damage on top of the normal hit, so 0 would make a critical hit no stronger than any
    // other.
    int criticalDamagePercentage = 0;
    int knockBackRangePercentage = 0;
    int stunChancePercentage = 0;

    int projectileSpeedPercentage = 0;
    int projectileAmount = 0;
    int projectilePenetration = 0;
    int projectileSplitAmount = 0;
    bool projectileReturn = false;

    int electricChainTargets = 0;
    int electricDamagePercentage = 0;
    int explosionRadius = 0;
    int explosionDamagePercentage = 0;
    int bleedingDamagePercentage = 0;
    int bleedingDamageMaxStacks = 0;
    int bleedingDamageDuration = 0;  // seconds
    int freezingSlowdownPercentage = 0;
    int lightDamagePercentage = 0;
    int lightDamageTargets = 0;
    int fireDamagePercentage = 0;
    float fireExpansionRadius = 0.f;
    int fireExpansionProbability = 0;
    int chaosDamagePercentage = 0;
    // This default applies only to a record made without Initial, which starts a run with 2.
    int chaosMaxStacks = 3;
    int chaosProjectilesPerStack = 1;
    int thornAuraDamagePercentage = 0;

    float freezingAuraRadiusMultiplier = 0.f;
    float bleedingAuraRadiusMultiplier = 0.f;
    float thornAuraRadiusMultiplier = 0.f;

    int projectileSpreadAngle = 0;  // degrees
    int projectileSplitAngle = 0;   // degrees
    int xpCollectionPercentage = 0;
};

}  // namespace game
