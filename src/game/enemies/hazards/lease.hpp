/// Holds a pooled warning for a routine. It goes back to its pool with the routine, however that ends.
#pragma once

#include "game/services/pool.hpp"

namespace game {

template <class T>
class Lease {
public:
    Lease() : item(Pool<T>::Take()) {}
    Lease(Lease&& other) noexcept : item(std::exchange(other.item, nullptr)) {}
    Lease& operator=(Lease&&) = delete;
    ~Lease() {
        if (item && Pool<T>::Instance) Pool<T>::Return(*item);
    }

    T* operator->() const { return &*item; }

private:
    Ref<T> item;
};

}  // namespace game
