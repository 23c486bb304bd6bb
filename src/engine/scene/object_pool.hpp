/// A store of idle components, each on an object of its own. Objects may be destroyed while they are in or out.
#pragma once

#include <functional>

#include "engine/scene/object.hpp"

namespace engine {

template <class T>
class ObjectPool {
public:
    struct Actions {
        std::function<T&()> create;
        std::function<void(T&)> get;
        std::function<void(T&)> release;
        std::function<void(T&)> destroy;
    };

    ObjectPool() = default;
    ObjectPool(Actions poolActions, std::size_t initialCapacity, std::size_t maxIdle)
        : actions(std::move(poolActions)), limit(maxIdle) {
        idle.reserve(initialCapacity);
    }

    /// The one that came back last, or a new one.
    T& Get() {
        while (!idle.empty() && (!idle.back() || idle.back()->Host().IsDoomed())) idle.pop_back();
        if (idle.empty()) Stock(1);

        T& item = *idle.back();
        idle.pop_back();
        actions.get(item);
        return item;
    }

    /// Does nothing for one that is back already, or that was destroyed earlier in this frame.
    void Release(T& item) {
        if (!Ref(item) || !item.Host().ActiveSelf()) return;
        actions.release(item);
        if (idle.size() < limit) {
            idle.emplace_back(item);
        } else {
            actions.destroy(item);
        }
    }

    /// Creates idle ones without running the get and release actions.
    void Stock(std::size_t count) {
        while (count-- > 0) idle.emplace_back(actions.create());
    }

    std::size_t CountInactive() const { return idle.size(); }

private:
    Actions actions;
    std::size_t limit = 0;
    std::vector<Ref<T>> idle;
};

}  // namespace engine
