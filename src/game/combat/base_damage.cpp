/*
 * Takes health from the touched enemy and shows the hit effect on it; an object without
 * `EnemyHealth` gets neither.
 */
#include "game/combat/base_damage.hpp"

#include "engine/render/particle_system.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/run/attack_manager.hpp"

namespace game {

void DealBaseDamage(Object& enemy, const Template& hitEffect) {
    EnemyHealth* health = enemy.Get<EnemyHealth>();
    if (!health) return;

    // Calculated once and kept, because the result may be critical and the damage dealt must match
    // the factor passed with it.
    const int damage = AttackManager::CalculateFullBaseDamage();
    health->TakeDamage(damage, StatisticIdentifierCollection::Base, DamageFactor(damage));
    if (!hitEffect) return;

    Object& copy = Instantiate(hitEffect, enemy.Position(), 0.f);
    copy.SetLocalScale(Vec2::All(hitEffectScale));
    // The copy is removed when its particles have run their full duration.
    Destroy(copy, copy.Require<ParticleSystem>().TotalDuration());
}

}  // namespace game
