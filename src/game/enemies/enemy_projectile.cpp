#include "game/enemies/enemy_projectile.hpp"

#include "game/enemies/enemy_collision_damage.hpp"

namespace game {

void EnemyProjectile::EnableStep() {
    // A shot that hit in its last flight would otherwise still be waiting out its interval.
    if (auto* damage = Host().Get<EnemyCollisionDamage>()) damage->Init();
    StartRoutine(Release(lifetime));
}

Routine EnemyProjectile::Release(float seconds) {
    co_await Seconds(seconds);
    EnemyProjectilePool::Return(*this);
}

Routine EnemyMayaProjectile::Release(float seconds) {
    co_await Seconds(seconds);
    Destroy(Host());
}

}  // namespace game
