/// Recycles what comes and goes in large numbers. A scene has one pool for each pooled component type.
#pragma once

#include "engine/scene/object_pool.hpp"
#include "game/prelude.hpp"

namespace game {

template <class T>
class Pool : public Component {
public:
    static inline Ref<Pool> Instance;

    Pool() = default;
    Pool(Template pooledTemplate, int size) : TTemplate(std::move(pooledTemplate)), poolSize(size) {}

    /// Short for the scene's `objectPool.Get()` and `objectPool.Release()`.
    static T& Take() { return Instance->objectPool.Get(); }
    static void Return(T& item) { Instance->objectPool.Release(item); }

    /// The new objects stay inactive, so that a scene does not open with their sounds.
    void PreFillPool(int initialCapacity) {
        if (TTemplate) objectPool.Stock(static_cast<std::size_t>(initialCapacity));
    }

    void CreateStep() override {
        if (!ClaimInstance(Instance, *this)) return;
        const auto size = static_cast<std::size_t>(poolSize);
        objectPool = {{.create = [this]() -> T& { return Create(); },
                       .get = [this](T& item) { OnGet(item); },
                       .release = [this](T& item) { OnRelease(item); },
                       .destroy = [](T& item) { Destroy(item.Host()); }},
                      size,
                      size + spareRoom};
        PreFillPool(poolSize);
    }

    Template TTemplate;
    int poolSize = 200;
    ObjectPool<T> objectPool;

protected:
    virtual T& Create() {
        Object& copy = InstantiateInactive(TTemplate, parkingPlace);
        return copy.Require<T>();
    }
    virtual void OnGet(T& item) { item.Host().SetActive(true); }
    virtual void OnRelease(T& item) { item.Host().SetActive(false); }

private:
    static constexpr Vec2 parkingPlace{500.f, 500.f};
    static constexpr std::size_t spareRoom = 2000;
};

}  // namespace game
