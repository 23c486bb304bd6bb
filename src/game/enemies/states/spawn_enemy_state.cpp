#include "game/enemies/states/spawn_enemy_state.hpp"

#include "game/enemies/hazards/spawn_enemy_projectile.hpp"

namespace game {

void SpawnEnemyState::Enter() {
    const Vec2 position = enemy.Host().Position();
    for (const EnemyPosition& group : enemiesToSpawn) {
        // The shot starts on the far side, and so passes through its summoner.
        const Vec2 start = position + Direction(group.Position, position) * 5.f;
        Instantiate(spawnProjectileTemplate, start, 0.f).Require<SpawnEnemyProjectile>().Init(group);
    }
}

}  // namespace game
