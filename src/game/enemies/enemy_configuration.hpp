/// The tuning of one kind of enemy or hazard, and how it grows with the run's wave level.
#pragma once

#include "game/prelude.hpp"

namespace game {

class EnemyConfiguration : public Asset {
public:
    /// Past the last level of a normal run, damage grows half as fast, health five times as fast, and XP no more.
    int calculateDamage() const;
    int calculateHealthPoints() const;
    int InstanceEnemyHealthMultiplier(int instanceWaveLevel) const;
    int calculateXP() const;
    /// The size of a group.
    int calculateSpawnAmount() const;

    // The base values hold at wave level 0; health is before the difficulty's multiplier.
    int collisionDamage = 0;
    float collisionDamageIncreasePerWave = 0.f;
    int collisionTimeout = 0;  // seconds of contact between two hits
    float chaseSpeed = 0.f;
    float acceleration = 5.f;
    int healthPoints = 0;
    float healthIncreasePerWave = 0.f;
    int spawnAmount = 1;
    float spawnAmountIncreasePerWave = 0.f;

    float chargeAttackSpeedPercentage = 0.f;  // on top of the chase speed
    float chargeAttackRange = 0.f;
    float chargeAttackReloadTime = 0.f;
    float minRandomChargeDistance = 0.f;
    float maxRandomChargeDistance = 0.f;

    float rangeAttackSpeed = 0.f;  // of the shots
    float rangeAttackRange = 0.f;
    float rangeAttackReloadTime = 0.f;
};

}  // namespace game
