/*
 * Puts one figure on the player's build and values an item by how much that figure rises.
 * CardWorth copies the current stats into a Build, takes the strength, adds the item's deltas to
 * the copy and takes the strength again, so the run itself keeps its stats. Strength joins damage,
 * toughness, agility and growth, and the weapon decides which stats count towards the first three.
 */
#include "sim/card_judge.hpp"

#include <map>

#include "game/run/game_settings.hpp"
#include "game/run/stats_provider.hpp"

namespace sim {
namespace {

using namespace game;
using enum StatsType;

/// The numbers of the stats panel.
class Build {
public:
    Build() {
        for (const Stat& stat : StatsProvider::Stats()) values[stat.statsType] = stat.GetValue();
    }

    // Sums are kept as they are and only cut off at zero when read, so a stat at -20 that gains 30
    // counts as 10, not 30.
    void Add(const StatDelta& delta) { values[delta.stat] += delta.value; }

    /// A logarithm, so that a difference is a share.
    float Strength() const {
        // Falls from 1 on wave 1 through 0.5 on wave 7 to 0 from wave 13 on, because growth pays
        // off only in the waves still to come.
        const float wavesLeft = std::max(13.f - static_cast<float>(run.waveLevel), 0.f) / 12.f;
        const float growth =
            std::log(std::max(Share(XP), 0.1f)) + 0.1f * std::log(Share(XP_RANGE)) + 0.5f * Share(LUCK);
        // Logarithms turn factors into sums: doubling the damage adds 0.69 whatever it was before,
        // and doubling the toughness adds 0.75 of that, 0.52.
        return std::log(Damage()) + 0.75f * std::log(Toughness()) + 0.6f * std::log(Agility()) +
               1.2f * wavesLeft * growth;
    }

private:
    float operator[](StatsType stat) const { return std::max(values.at(stat), 0.f); }
    float Share(StatsType stat) const { return (*this)[stat] / 100.f; }

    /// How many enemies are struck in a second.
    float HitRate() const {
        const Build& stat = *this;
        const float attacks = weapon.baseAttackSpeed * std::max(Share(ATTACK_SPEED), 0.1f);
        if (weapon.melee) return attacks * (0.5f + 1.5f * Share(ATTACK_RANGE));
        const float pierce = 1.f + 0.45f * std::log1p(stat[PROJECTILE_PENETRATION]);
        const float again =
            (1.f + 0.2f * (stat[PROJECTILE_SPLIT] - 1.f)) * (stat[PROJECTILE_RETURN] > 0.f ? 1.25f : 1.f);
        // The powers below 1 give diminishing returns: four projectiles count as about 2.5, not 4.
        return attacks * std::pow(stat[PROJECTILE_AMOUNT], 0.65f) * pierce * again *
               std::pow(Share(ATTACK_RANGE), 0.3f);
    }

    /// In weapon hits a second. What spreads is valued below its worth in a crowd, since a boss stands alone.
    float Damage() const {
        const Build& stat = *this;
        // An average over critical and plain hits: damage 100, chance 50 and critical damage 100
        // give 1.5. Chance beyond 100 adds nothing.
        const float blow =
            std::max(Share(ATTACK_DAMAGE), 0.05f) * (1.f + std::min(Share(CRIT_CHANCE), 1.f) * Share(CRIT_DAMAGE));
        // The first target is taken off, so a single target adds nothing here.
        const float electric =
            Share(ELECTRIC_DAMAGE) * weapon.ElectricDamageFactor() * 0.6f * (stat[ELECTRIC_TARGETS] - 1.f);
        const float explosion = Share(EXPLOSION_DAMAGE) * (0.8f + 0.35f * stat[EXPLOSION_RADIUS]);
        const float light = Share(LIGHT_DAMAGE) * (0.3f + 0.6f * stat[LIGHT_TARGETS]);
        const float bleeding =
            Share(BLEEDING_DAMAGE) * (2.f + 0.2f * stat[BLEEDING_STACKS] + 0.2f * stat[BLEEDING_DURATION]);
        const float chaos = Share(CHAOS_DAMAGE) * static_cast<float>(weapon.ChaosDamageFactor()) * 0.08f *
                            (1.f + stat[CHAOS_STACKS]) * stat[CHAOS_PROJECTILES];

        // Fire and auras stay outside the product with the hit rate, so attack speed does not
        // raise them.
        const float fire = Share(FIRE_DAMAGE) * 5.f * (1.f + Share(FIRE_EXPANSION_CHANCE));
        const float auras = (Share(THORN_DAMAGE) * (1.f + stat[THORN_AURA]) + bleeding * stat[BLEEDING_AURA]) *
                            (weapon.melee ? 0.8f : 0.3f);
        return HitRate() * (blow + electric + explosion + light + bleeding + chaos) + fire + auras;
    }

    /// The damage that can be taken over a bad ten seconds.
    float Toughness() const {
        const Build& stat = *this;
        // Lifesteal goes through the hit rate, so attack speed makes the build tougher too. With
        // 100 health, 2 regeneration, no lifesteal and 20 armor the result is (100 + 10) * 1.2 =
        // 132.
        const float healing = stat[HEALTH_REG] + 0.6f * HitRate() * Share(LIFESTEAL);
        return (stat[HEALTH] + 5.f * healing) * (1.f + Share(ARMOR));
    }

    float Agility() const {
        const Build& stat = *this;
        const float dashes = 1.f + 0.08f * stat[STAMINA_REG] + 0.01f * (stat[STAMINA] + stat[DASH_RANGE]);
        const float control = 1.f + 0.5f * std::min(Share(FREEZE_SLOW), 0.6f) +
                              (weapon.melee ? 0.4f * Share(STUN) + 0.05f * Share(KNOCKBACK) : 0.f);
        return Clamp(Share(MOVEMENT_SPEED), 0.1f, 1.5f) * dashes * control;
    }

    // Must stay above the weapon, which is initialised from it. A weapon has to be selected before
    // a Build is made.
    const GameSettings& run = GameSettings::Instance();
    const Weapon& weapon = *run.selectedWeapon;
    std::map<StatsType, float> values;
};

}  // namespace

float CardWorth(Item& item) {
    Build build;
    const float before = build.Strength();
    for (const StatDelta& delta : item.GetStatsTypeValues()) build.Add(delta);
    return build.Strength() - before;
}

}  // namespace sim
