/// The health of an ordinary enemy. At 0 it dies in its next frame, so a kill counts once however many hits land.
#pragma once

#include "game/actors/health.hpp"
#include "game/enemies/enemy_configuration.hpp"

namespace game {

class EnemyDirector;

class EnemyHealth : public Health {
public:
    /// Full health for the current wave level.
    void Init();
    /// Is one of the director's `enemiesAlive` until it dies or is removed.
    void CountFor(EnemyDirector& director);
    bool IsCounted() const;

    int GetMaxHealthPoints() const override { return maxHealth; }
    int GetHealthPoints() const override { return health; }
    void TakeDamage(int damage, const DamageType& damageType, float damageFactor) override;
    /// Leaves XP, ends its debuffs and returns to its pool.
    void Die() override;

    void FrameStep() override;
    void OnRemoved() override;

    Ref<EnemyConfiguration> configuration;
    /// An enemy that did not come from a pool is destroyed by its death instead.
    bool pooled = true;

protected:
    void SetHealthPoints(int value) override { health = value; }
    int CalculateDamageWithArmor(int damage) const override { return damage; }

    bool noHealthLeft = false;

private:
    void LeaveXp() const;
    void EndDebuffs();
    void LeaveCount();

    int health = 0;
    int maxHealth = 0;
    Ref<EnemyDirector> countedBy;
};

}  // namespace game
