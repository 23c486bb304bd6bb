/// A dead enemy goes back to the pool of its exact class. The pools start empty and grow on demand.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "game/enemies/kinds/chargers.hpp"
#include "game/enemies/kinds/chasers.hpp"
#include "game/enemies/kinds/shooters.hpp"
#include "game/services/pool.hpp"

namespace game {

class IEnemyPool {
public:
    /// Active, and waiting for its `Init`.
    virtual Enemy& GetEnemy() = 0;
    /// Throws `std::invalid_argument` for an enemy of a foreign class.
    virtual void ReleaseEnemy(Enemy& enemy) = 0;

protected:
    ~IEnemyPool() = default;

    [[noreturn]] static void ThrowMismatch(const std::type_info& enemyType, const std::type_info& poolType);
};

template <class T>
class EnemyPool : public Pool<T>, public IEnemyPool {
public:
    Enemy& GetEnemy() override { return Pool<T>::Take(); }

    void ReleaseEnemy(Enemy& enemy) override {
        T* own = dynamic_cast<T*>(&enemy);
        if (!own) ThrowMismatch(typeid(enemy), typeid(T));
        Pool<T>::Return(*own);
    }
};

using EnemyBasePool = EnemyPool<EnemyBase>;
using EnemyBaseRoamPool = EnemyPool<EnemyBaseRoam>;
using EnemyBatPool = EnemyPool<EnemyBat>;
using EnemyBrawlerPool = EnemyPool<EnemyBrawler>;
using EnemyChargePool = EnemyPool<EnemyCharge>;
using EnemyChargeRoamPool = EnemyPool<EnemyChargeRoam>;
using EnemyRangePool = EnemyPool<EnemyRange>;
using EnemyRangeRoamPool = EnemyPool<EnemyRangeRoam>;
using EnemyRangeRunAwayPool = EnemyPool<EnemyRangeRunAway>;
using EnemyWormPool = EnemyPool<EnemyWorm>;

/// Adds a pool for each ordinary enemy to its own object, and finds them by class.
class EnemyPoolManager : public Component {
public:
    static inline Ref<EnemyPoolManager> Instance;

    /// Throws `std::out_of_range` for a class without a pool of its own, such as a boss.
    IEnemyPool& GetPool(const std::type_info& enemyType) const;

    /// The first pool of a class stays.
    template <class M>
    void RegisterPool(EnemyPool<M>& pool) {
        _pools.emplace(typeid(M), &pool);
    }

    void CreateStep() override;

    Template enemyBaseTemplate;
    Template enemyBaseRoamTemplate;
    Template enemyBatTemplate;
    Template enemyChargeTemplate;
    Template enemyChargeRoamTemplate;
    Template enemyRangeTemplate;
    Template enemyRangeRoamTemplate;
    Template enemyRangeRunAwayTemplate;
    Template enemyWormTemplate;
    Template enemyBrawlerTemplate;

private:
    void InitPools();
    template <class KindPool>
    void AddPool(const Template& kind);

    std::unordered_map<std::type_index, IEnemyPool*> _pools;  // on this same object, so they last as long
};

}  // namespace game
