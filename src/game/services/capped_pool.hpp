/// A pool of pure visuals that counts how many are out. It never refuses: callers ask `LimitReached` and go without.
#pragma once

#include "game/services/persistent_data.hpp"
#include "game/services/pool.hpp"

namespace game {

template <class T>
class CappedPool : public Pool<T> {
public:
    using Pool<T>::Pool;

    static CappedPool& Get() { return static_cast<CappedPool&>(*Pool<T>::Instance); }

    bool LimitReached() const { return instances >= GetMaxInstances(); }

    void Prepare() override { performanceMode = PersistentDataManager::Load().performanceMode; }

    int instances = 0;

protected:
    virtual int GetMaxInstances() const { return performanceMode ? 30 : 60; }

    T& Create() override {
        T& item = Pool<T>::Create();
        item.Host().template Add<LossReport>(*this);
        return item;
    }

    void OnGet(T& item) override {
        Pool<T>::OnGet(item);
        ++instances;
    }

    void OnRelease(T& item) override {
        Pool<T>::OnRelease(item);
        --instances;
    }

    bool performanceMode = false;

private:
    /// Frees the place of an object that is destroyed while it is out.
    struct LossReport : Component {
        explicit LossReport(CappedPool& home) : pool(home) {}

        void OnRemoved() override {
            if (pool && Host().ActiveSelf()) --pool->instances;
        }

        Ref<CappedPool> pool;
    };
};

}  // namespace game
