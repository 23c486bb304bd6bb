/// The blow itself: the weapon's damage, perhaps critical, on the enemy that was touched.
#pragma once

#include "game/combat/hit_pipeline.hpp"

namespace game {

/// Hit effects are shown at this scale.
inline constexpr float hitEffectScale = 3.f;

void DealBaseDamage(Object& enemy, const Template& hitEffect);

template <class T>
struct BaseDamage final : DamageModifier<T> {
    void ApplyDamage(Collider& other, T& damageDealer) override {
        DealBaseDamage(other.Host(), damageDealer.HitEffect());
    }
};

}  // namespace game
