/// What an item adds to the run's stats.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "game/run/stats_type.hpp"

namespace game {

struct ItemDeltas {
    /// Ties a delta to its stat and to its key in the item catalogue.
    struct Field {
        StatsType stat;
        std::string_view key;
        std::variant<int ItemDeltas::*, float ItemDeltas::*, bool ItemDeltas::*> member;
    };

    /// In the order in which an item applies them.
    static std::span<const Field> Fields();

    int health = 0;
    float healthReg = 0.f;
    int stamina = 0;
    float staminaReg = 0.f;
    int projectileAmount = 0;
    int projectilePenetration = 0;
    int projectileSplit = 0;
    int projectileSpeed = 0;
    bool projectileReturn = false;
    int attackRange = 0;
    int attackSpeed = 0;
    int attackDamage = 0;
    int movementSpeed = 0;
    int dashDistance = 0;
    int armor = 0;
    int luck = 0;
    int lifestealChance = 0;
    int critChance = 0;
    int critDamage = 0;
    int knockBackRange = 0;
    int stunChance = 0;
    int electricDamage = 0;
    int electricTargets = 0;
    int explosionDamage = 0;
    int explosionRadius = 0;
    int bleedingDamage = 0;
    int bleedingDuration = 0;
    int bleedingMaxStacks = 0;
    int freezingSlowdown = 0;
    int lightDamage = 0;
    int lightTargets = 0;
    int fireDamage = 0;
    int fireExpansionRadius = 0;
    int fireExpansionChance = 0;
    int chaosDamage = 0;
    int chaosMaxStacks = 0;
    int chaosProjectilePerStack = 0;
    float freezingAuraRadius = 0.f;
    float bleedingAuraRadius = 0.f;
    int thornAuraDamage = 0;
    float thornAuraRadius = 0.f;
    float enemySpawnMultiplier = 0.f;  // belongs to no stat, and so has no effect
    float xpRange = 0.f;
    float xpPercentage = 0.f;
};

}  // namespace game
