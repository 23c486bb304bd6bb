/*
 * Leases a hint per enemy, waits, and lets a pooled enemy start exactly where each hint stands.
 * The hints stay leased until the routine ends.
 */
#include "game/enemies/hazards/hint.hpp"

#include "game/enemies/enemy_director.hpp"
#include "game/enemies/enemy_pools.hpp"
#include "game/enemies/hazards/lease.hpp"

namespace game {

Routine SpawnAfterHints(EnemyPosition group, float seconds, Ref<EnemyDirector> director) {
    std::vector<Lease<Hint>> hints;
    for (int i = 0; i < group.SpawnAmount; ++i) {
        hints.emplace_back()->Host().Teleport(group.Position + Random::InsideUnitCircle());
    }
    co_await Seconds(seconds);

    for (const Lease<Hint>& hint : hints) {
        Enemy& enemy = EnemyPoolManager::Instance->GetPool(group.Enemy).GetEnemy();
        enemy.Init(hint->Host().Position());
        // Tested only here, because the director may have gone during the wait.
        if (director) director->Count(enemy);
    }
}

}  // namespace game
