/*
 * Holds one static table that ties a stat and a text key to the member where an item keeps the
 * amount. Code can walk the rows instead of naming the members, as Item::UpdateDescription does to
 * pick out the non-zero amounts. The order of the rows carries over into that list, and
 * Item::Activate applies the stats in the same order.
 */
#include "game/run/item_deltas.hpp"

namespace game {

// A delta reaches the description and the stats only through its row, so a new member without one
// is silently ignored.
std::span<const ItemDeltas::Field> ItemDeltas::Fields() {
    using enum StatsType;
    // Moving a row changes the order of application and also how ties are shown: with armor and
    // luck both at 5, armor is listed first because its row comes first and the sort is stable.
    // The key is a separate string, so renaming a member leaves the catalogue's key as it was. The
    // member pointer's type selects the variant's alternative, which lets whole numbers, fractions
    // and flags share one table.
    static constexpr Field fields[] = {
        {HEALTH, "health", &ItemDeltas::health},
        {HEALTH_REG, "healthReg", &ItemDeltas::healthReg},
        {ARMOR, "armor", &ItemDeltas::armor},
        {ATTACK_DAMAGE, "attackDamage", &ItemDeltas::attackDamage},
        {ATTACK_SPEED, "attackSpeed", &ItemDeltas::attackSpeed},
        {ATTACK_RANGE, "attackRange", &ItemDeltas::attackRange},
        {CRIT_DAMAGE, "critDamage", &ItemDeltas::critDamage},
        {CRIT_CHANCE, "critChance", &ItemDeltas::critChance},
        {MOVEMENT_SPEED, "movementSpeed", &ItemDeltas::movementSpeed},
        {DASH_RANGE, "dashDistance", &ItemDeltas::dashDistance},
        {STAMINA, "stamina", &ItemDeltas::stamina},
        {STAMINA_REG, "staminaReg", &ItemDeltas::staminaReg},
        {LUCK, "luck", &ItemDeltas::luck},
        {LIFESTEAL, "lifestealChance", &ItemDeltas::lifestealChance},
        {PROJECTILE_AMOUNT, "projectileAmount", &ItemDeltas::projectileAmount},
        {PROJECTILE_PENETRATION, "projectilePenetration", &ItemDeltas::projectilePenetration},
        {PROJECTILE_SPLIT, "projectileSplit", &ItemDeltas::projectileSplit},
        {PROJECTILE_SPEED, "projectileSpeed", &ItemDeltas::projectileSpeed},
        {PROJECTILE_RETURN, "projectileReturn", &ItemDeltas::projectileReturn},
        {KNOCKBACK, "knockBackRange", &ItemDeltas::knockBackRange},
        {STUN, "stunChance", &ItemDeltas::stunChance},
        {BLEEDING_DAMAGE, "bleedingDamage", &ItemDeltas::bleedingDamage},
        {BLEEDING_DURATION, "bleedingDuration", &ItemDeltas::bleedingDuration},
        {BLEEDING_STACKS, "bleedingMaxStacks", &ItemDeltas::bleedingMaxStacks},
        {BLEEDING_AURA, "bleedingAuraRadius", &ItemDeltas::bleedingAuraRadius},
        {CHAOS_DAMAGE, "chaosDamage", &ItemDeltas::chaosDamage},
        {CHAOS_STACKS, "chaosMaxStacks", &ItemDeltas::chaosMaxStacks},
        {CHAOS_PROJECTILES, "chaosProjectilePerStack", &ItemDeltas::chaosProjectilePerStack},
        {ELECTRIC_DAMAGE, "electricDamage", &ItemDeltas::electricDamage},
        {ELECTRIC_TARGETS, "electricTargets", &ItemDeltas::electricTargets},
        {EXPLOSION_DAMAGE, "explosionDamage", &ItemDeltas::explosionDamage},
        {EXPLOSION_RADIUS, "explosionRadius", &ItemDeltas::explosionRadius},
        {FIRE_DAMAGE, "fireDamage", &ItemDeltas::fireDamage},
        {FIRE_EXPANSION_CHANCE, "fireExpansionChance", &ItemDeltas::fireExpansionChance},
        {FIRE_EXPANSION_RADIUS, "fireExpansionRadius", &ItemDeltas::fireExpansionRadius},
        {FREEZE_SLOW, "freezingSlowdown", &ItemDeltas::freezingSlowdown},
        {FREEZE_AURA, "freezingAuraRadius", &ItemDeltas::freezingAuraRadius},
        {LIGHT_DAMAGE, "lightDamage", &ItemDeltas::lightDamage},
        {LIGHT_TARGETS, "lightTargets", &ItemDeltas::lightTargets},
        {THORN_DAMAGE, "thornAuraDamage", &ItemDeltas::thornAuraDamage},
        {THORN_AURA, "thornAuraRadius", &ItemDeltas::thornAuraRadius},
        {XP, "xpPercentage", &ItemDeltas::xpPercentage},
        {XP_RANGE, "xpRange", &ItemDeltas::xpRange},
    };
    // The table has static storage, so the span stays valid for as long as the program runs.
    return fields;
}

}  // namespace game
