/*
 * Moves the bolt, ends it when its time is up and deals its damage. A contact does not end the
 * flight, so one bolt can hurt several enemies, and the item hooks run for each.
 */
#include "game/enemies/debuffs/chaos_projectile.hpp"

#include "engine/physics/collider.hpp"
#include "game/actors/health.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/enemy_helper.hpp"

namespace game {

void ChaosProjectile::SetDamage(int pDamage, int bDamage) {
    projectileDamage = pDamage;
    baseDamage = bDamage;
}

void ChaosProjectile::FrameStep() {
    Host().SetPosition(Host().Position() + direction * speed * Time::Delta());
    lifeTime -= Time::Delta();
    if (lifeTime <= 0.f) ChaosProjectilePool::Return(*this);
}

void ChaosProjectile::OnContact(Collider& other) {
    Health* health = EnemyHelper::IsActiveEnemy(other) ? other.Host().Get<Health>() : nullptr;
    if (!health) return;

    // Cast before dividing to keep the fraction: 30 against a base of 20 gives 1.5, where whole
    // numbers would give 1.
    const float factor = static_cast<float>(projectileDamage) / static_cast<float>(baseDamage);
    health->TakeDamage(projectileDamage, StatisticIdentifierCollection::Chaos, factor);
    for (ItemT4* item : GameSettings::Instance().GetItemT4List()) {
        item->chaosAppliesBleeding(other);
        item->chaosAppliesElectric(other);
    }
}

}  // namespace game
