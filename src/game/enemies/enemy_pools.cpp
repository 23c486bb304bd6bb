/*
 * Sets up one pool per ordinary enemy class and finds the right one by runtime type. CreateStep
 * builds the pools only for the manager that claims the instance; they are added to its own object
 * and registered by class. Lookups need that step to have run.
 */
#include "game/enemies/enemy_pools.hpp"

#include <stdexcept>

#include "engine/core/type_name.hpp"

namespace game {

void IEnemyPool::ThrowMismatch(const std::type_info& enemyType, const std::type_info& poolType) {
    throw std::invalid_argument(
        Format("Enemy of type {} doesn't match pool type {}", TypeName(enemyType), TypeName(poolType)));
}

IEnemyPool& EnemyPoolManager::GetPool(const std::type_info& enemyType) const {
    // Matches the exact class, so an enemy derived from a pooled class does not find its parent's
    // pool.
    const auto found = _pools.find(enemyType);
    if (found == _pools.end()) throw std::out_of_range(Format("No pool registered for type {}.", TypeName(enemyType)));
    return *found->second;
}

void EnemyPoolManager::CreateStep() {
    if (ClaimInstance(Instance, *this)) InitPools();
}

template <class KindPool>
void EnemyPoolManager::AddPool(const Template& kind) {
    // The template comes after the pool's creation, which therefore has nothing to prefill.
    KindPool& pool = Host().Add<KindPool>();
    // Set before registering, so a pool that can be found already has its template.
    pool.TTemplate = kind;
    RegisterPool(pool);
}

void EnemyPoolManager::InitPools() {
    // A new pooled kind needs a line here as well as its template field, or GetPool throws for it.
    AddPool<EnemyBasePool>(enemyBaseTemplate);
    AddPool<EnemyBaseRoamPool>(enemyBaseRoamTemplate);
    AddPool<EnemyBatPool>(enemyBatTemplate);
    AddPool<EnemyChargePool>(enemyChargeTemplate);
    AddPool<EnemyChargeRoamPool>(enemyChargeRoamTemplate);
    AddPool<EnemyRangePool>(enemyRangeTemplate);
    AddPool<EnemyRangeRoamPool>(enemyRangeRoamTemplate);
    AddPool<EnemyRangeRunAwayPool>(enemyRangeRunAwayTemplate);
    AddPool<EnemyWormPool>(enemyWormTemplate);
    AddPool<EnemyBrawlerPool>(enemyBrawlerTemplate);
}

}  // namespace game
