/// The combat formulas. Each reads the run at the moment it is called. Damage needs a selected weapon and character.
#pragma once

namespace game {

class AttackManager {
public:
    static int weaponDamage();
    static float playerMultiplier();
    static int calculateDamagePercentage();

    /// At least 1. The other kinds are 0 while their percentage is.
    static int calculateBaseDamage();
    /// Rolls for a critical hit, and tells the tier-4 items of one.
    static int CalculateFullBaseDamage();
    static int CalculateCriticalDamage();
    static int calculateExplosionDamage();
    static int calculateElectricDamage();
    /// Of one stack.
    static int calculateBleedingDamage();
    static int calculateChaosDamage();
    static int calculateLightDamage();
    static int calculateThornDamage();
    static int calculateFireDamage();

    /// Attacks a second.
    static float calculateAttackSpeed();
    static float calculateAttackRange();
    static float calculateKnockBackRange();
    /// From 0 to 100.
    static float calculateStunChance();
    static float calculateProjectileSpeed();

    // Written by the attack that was enabled last, and never reset.
    static inline bool meleeMode = false;
    static inline float attackSpeed = 0.f;
    static inline float attackRange = 0.f;
    /// Written by every melee swing.
    static inline float knockBackRange = 0.f;
};

}  // namespace game
