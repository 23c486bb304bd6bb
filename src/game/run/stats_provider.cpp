/*
 * Builds one table that ties each kind of stat to its texts, a default and two functions on the
 * current run. `Reads` and `Adds` turn pointers to members of the settings into these functions,
 * so that callers handle floats whatever type the setting has. Health regeneration has its own
 * pair, because it keeps one decimal. `findStat` searches the table that `Stats` builds on its
 * first call.
 */
#include "game/run/stats_provider.hpp"

#include <cctype>

#include "game/run/game_settings.hpp"

namespace game {
namespace {

using Run = GameSettings;

// Owner is deduced on its own rather than fixed to the settings class, since a pointer to an
// inherited member carries the type of the base that declares it.
template <class Number, class Owner>
std::function<float()> Reads(Number Owner::*field) {
    // Captures only which member to read. The settings are asked for at each call, so the table
    // stays right when a value changes after it was built.
    return [field] { return static_cast<float>(Run::Instance().*field); };
}

/// The fraction of a delta is dropped, also for the stats that could hold one.
template <class Number, class Owner>
std::function<void(float)> Adds(void (Owner::*add)(Number)) {
    // The delta goes through a whole number and then to the type that the adder takes: 2.7 arrives
    // as 2, and 0.5 arrives as 0. Raising a stat by fractions therefore needs a function of its
    // own, as health regeneration has.
    return [add](float delta) { (Run::Instance().*add)(static_cast<Number>(ToInt(delta))); };
}

// Used in both directions for health regeneration: a stored 2.84 is shown as 2.8 while the field
// keeps its 2.84, and a delta of 0.34 is rounded to 0.3 before it is added.
float ToOneDecimal(float value) { return static_cast<float>(RoundToDecimals(value, 1)); }
float HealthRegeneration() { return ToOneDecimal(Run::Instance().healthRegenerationPerSecond); }
void AddHealthRegeneration(float delta) { Run::Instance().addHealthRegen(ToOneDecimal(delta)); }

// These two stand in for rows without a number or without a way to raise it. They keep both
// functions of a row callable, since calling an empty `std::function` throws.
float Nothing() { return 0.f; }
void Ignore(float) {}

}  // namespace

// Only a name that follows a group is put in lower case: "Projectile" and "Amount" give
// "Projectile amount". A general stat returns early with its name untouched, which is how "XP"
// keeps its capitals.
std::string Stat::GroupAndName() const {
    if (Group.empty()) return StatName;
    std::string name = StatName;
    // The inner cast matters where char is signed: `std::tolower` is undefined for negative values
    // other than EOF.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return Group + ' ' + name;
}

// The table is built on the first call and then shared, so references to its rows stay valid until
// the program shuts down. It can be built before the settings exist, because building it calls
// none of the functions in it.
const std::vector<Stat>& StatsProvider::Stats() {
    using enum StatsType;
    // Each row follows the order of the fields in `Stat`: kind, group, name, unit, default,
    // reader, adder. The default is a plain number beside the reader and is not taken from the
    // settings, so a changed starting value has to be changed here too. The level can be read but
    // ignores additions; the character and weapon rows read as zero and ignore them as well.
    static const std::vector<Stat> stats{
        {HEALTH, "", "Health", "", 10.f, Reads(&Run::maxHealthPoints), Adds(&Run::addMaxHealthPoints)},
        {HEALTH_REG, "", "Health reg", "/s", 0.8f, HealthRegeneration, AddHealthRegeneration},
        {ARMOR, "", "Armor", "", 0.f, Reads(&Run::armor), Adds(&Run::addArmor)},
        {ATTACK_DAMAGE, "", "Attack damage", "%", 100.f, Reads(&Run::meleeDamagePercentage), Adds(&Run::addDamage)},
        {ATTACK_SPEED, "", "Attack speed", "%", 100.f, Reads(&Run::attackSpeedPercentage), Adds(&Run::addAttackSpeed)},
        {ATTACK_RANGE, "", "Attack range", "%", 100.f, Reads(&Run::rangePercentage), Adds(&Run::addRange)},
        {CRIT_CHANCE, "", "Crit chance", "%", 0.f, Reads(&Run::criticalDamageProbability),
         Adds(&Run::addCriticalDamageProbability)},
        {CRIT_DAMAGE, "", "Crit damage", "%", 100.f, Reads(&Run::criticalDamagePercentage),
         Adds(&Run::addCriticalDamagePercentage)},
        {MOVEMENT_SPEED, "", "Movement speed", "%", 100.f, Reads(&Run::movementSpeedPercentage),
         Adds(&Run::addMovementSpeedPercentage)},
        {DASH_RANGE, "", "Dash range", "", 4.f, Reads(&Run::dashDistance), Adds(&Run::addDashDistance)},
        {STAMINA, "", "Stamina", "", 5.f, Reads(&Run::maxStaminaPoints), Adds(&Run::addMaxStamina)},
        {STAMINA_REG, "", "Stamina reg", "/s", 1.f, Reads(&Run::staminaRegenerationPerSecond),
         Adds(&Run::addStaminaRegen)},
        {LUCK, "", "Luck", "", 0.f, Reads(&Run::luckPercentage), Adds(&Run::addLuck)},
        {LIFESTEAL, "", "Lifesteal", "%", 0.f, Reads(&Run::lifeStealPercentage), Adds(&Run::addLifestealPercentage)},
        {XP, "", "XP", "%", 100.f, Reads(&Run::xpPercentage), Adds(&Run::addXpPercentage)},
        {XP_RANGE, "", "XP range", "%", 115.f, Reads(&Run::xpCollectionPercentage), Adds(&Run::addXpRange)},
        {PROJECTILE_AMOUNT, "Projectile", "Amount", "", 1.f, Reads(&Run::projectileAmount), Adds(&Run::addProjectile)},
        {PROJECTILE_PENETRATION, "Projectile", "Penetration", "", 0.f, Reads(&Run::projectilePenetration),
         Adds(&Run::addPenetration)},
        {PROJECTILE_SPLIT, "Projectile", "Split", "", 1.f, Reads(&Run::projectileSplitAmount), Adds(&Run::addSplit)},
        {PROJECTILE_SPEED, "Projectile", "Speed", "%", 100.f, Reads(&Run::projectileSpeedPercentage),
         Adds(&Run::addProjectileSpeed)},
        {PROJECTILE_RETURN, "Projectile", "Return", "", 0.f, Reads(&Run::projectileReturn),
         Adds(&Run::addProjectileReturn)},
        {KNOCKBACK, "Melee", "Knockback", "%", 100.f, Reads(&Run::knockBackRangePercentage),
         Adds(&Run::addKnockBackRange)},
        {STUN, "Melee", "Stun chance", "%", 0.f, Reads(&Run::stunChancePercentage), Adds(&Run::addStunChance)},
        {BLEEDING_DAMAGE, "Bleeding", "Damage", "%", 0.f, Reads(&Run::bleedingDamagePercentage),
         Adds(&Run::addBleedingDamage)},
        {BLEEDING_DURATION, "Bleeding", "Duration", "s", 4.f, Reads(&Run::bleedingDamageDuration),
         Adds(&Run::addBleedingDamageDuration)},
        {BLEEDING_STACKS, "Bleeding", "Stacks", "", 7.f, Reads(&Run::bleedingDamageMaxStacks),
         Adds(&Run::addBleedingDamageMaxStacks)},
        {BLEEDING_AURA, "Bleeding", "Aura", "", 0.f, Reads(&Run::bleedingAuraRadiusMultiplier),
         Adds(&Run::addBleedingAuraRadiusMultiplier)},
        {CHAOS_DAMAGE, "Chaos", "Damage", "%", 0.f, Reads(&Run::chaosDamagePercentage), Adds(&Run::addChaosDamage)},
        {CHAOS_STACKS, "Chaos", "Stacks", "", 2.f, Reads(&Run::chaosMaxStacks), Adds(&Run::addChaosMaxStacks)},
        {CHAOS_PROJECTILES, "Chaos", "Projectiles", "", 1.f, Reads(&Run::chaosProjectilesPerStack),
         Adds(&Run::addChaosProjectilesPerStack)},
        {ELECTRIC_DAMAGE, "Electric", "Damage", "%", 0.f, Reads(&Run::electricDamagePercentage),
         Adds(&Run::addElectricDamage)},
        {ELECTRIC_TARGETS, "Electric", "Targets", "", 2.f, Reads(&Run::electricChainTargets),
         Adds(&Run::addElectricChainTargets)},
        {EXPLOSION_DAMAGE, "Explosion", "Damage", "%", 0.f, Reads(&Run::explosionDamagePercentage),
         Adds(&Run::addExplosionDamage)},
        {EXPLOSION_RADIUS, "Explosion", "Radius", "%", 4.f, Reads(&Run::explosionRadius),
         Adds(&Run::addExplosionRadius)},
        {FIRE_DAMAGE, "Fire", "Damage", "%", 0.f, Reads(&Run::fireDamagePercentage), Adds(&Run::addFireDamage)},
        {FIRE_EXPANSION_RADIUS, "Fire", "Spread radius", "", 5.f, Reads(&Run::fireExpansionRadius),
         Adds(&Run::addFireExpansionRadius)},
        {FIRE_EXPANSION_CHANCE, "Fire", "Spread chance", "%", 10.f, Reads(&Run::fireExpansionProbability),
         Adds(&Run::addFireExpansionProbability)},
        {FREEZE_SLOW, "Freeze", "Slow", "%", 0.f, Reads(&Run::freezingSlowdownPercentage),
         Adds(&Run::addFreezingSlowdown)},
        {FREEZE_AURA, "Freeze", "Aura", "", 0.f, Reads(&Run::freezingAuraRadiusMultiplier),
         Adds(&Run::addSlowingAuraRadiusMultiplier)},
        {LIGHT_DAMAGE, "Light", "Damage", "%", 0.f, Reads(&Run::lightDamagePercentage), Adds(&Run::addLightDamage)},
        {LIGHT_TARGETS, "Light", "Targets", "", 1.f, Reads(&Run::lightDamageTargets),
         Adds(&Run::addLightDamageTargets)},
        {THORN_DAMAGE, "Thorn", "Damage", "%", 0.f, Reads(&Run::thornAuraDamagePercentage),
         Adds(&Run::addThornAuraDamage)},
        {THORN_AURA, "Thorn", "Aura", "", 0.f, Reads(&Run::thornAuraRadiusMultiplier),
         Adds(&Run::addThornAuraRadiusMultiplier)},
        {LEVEL, "Character", "Level", "", 0.f, Reads(&Run::level), Ignore},
        {CHARACTER, "Character", "Character", "", 0.f, Nothing, Ignore},
        {WEAPON, "Character", "Weapon", "", 0.f, Nothing, Ignore},
    };
    return stats;
}

const Stat& StatsProvider::findStat(StatsType statType) {
    // Comparing iterators from separate calls works only because `Stats` returns a reference to
    // the same vector each time; returning a copy would break this search.
    const auto found = std::ranges::find(Stats(), statType, &Stat::statsType);
    // A kind without a row is a mistake in the program, not a normal result, so a new kind needs
    // its row before anything looks it up.
    if (found == Stats().end()) throw std::logic_error(Format("no stat number {}", static_cast<int>(statType)));
    return *found;
}

}  // namespace game
