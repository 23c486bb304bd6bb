/*
 * Derives an enemy's damage, health, XP and group size from its base values and the wave level.
 * Damage and health bend the level after the last normal one, XP stops there, and group size keeps
 * growing evenly.
 */
#include "game/enemies/enemy_configuration.hpp"

#include "game/run/game_settings.hpp"

namespace game {
namespace {

constexpr int lastNormalLevel = 14;

int WaveLevel() { return GameSettings::Instance().waveLevel; }

/// Each level past the last normal one counts `rate` times.
float EffectiveLevel(int level, float rate) {
    // At level 16, a rate of 0.5 gives 14 + 1 = 15 for damage, and a rate of 5 gives 14 + 10 = 24
    // for health.
    if (level <= lastNormalLevel) return static_cast<float>(level);
    return static_cast<float>(lastNormalLevel) + static_cast<float>(level - lastNormalLevel) * rate;
}

}  // namespace

int EnemyConfiguration::calculateDamage() const {
    return collisionDamage + FloorToInt(EffectiveLevel(WaveLevel(), 0.5f) * collisionDamageIncreasePerWave);
}

int EnemyConfiguration::calculateHealthPoints() const { return InstanceEnemyHealthMultiplier(WaveLevel()); }

int EnemyConfiguration::InstanceEnemyHealthMultiplier(int instanceWaveLevel) const {
    const float health =
        EffectiveLevel(instanceWaveLevel, 5.f) * healthIncreasePerWave + static_cast<float>(healthPoints);
    return SaturatingMultiply(GameSettings::Instance().enemyHealthMultiplier, FloorToInt(health));
}

int EnemyConfiguration::calculateXP() const {
    // XP equals the full health at the capped level, so the difficulty's health multiplier raises
    // it too.
    return InstanceEnemyHealthMultiplier(std::min(WaveLevel(), lastNormalLevel));
}

int EnemyConfiguration::calculateSpawnAmount() const {
    return spawnAmount + FloorToInt(spawnAmountIncreasePerWave * static_cast<float>(WaveLevel()));
}

}  // namespace game
