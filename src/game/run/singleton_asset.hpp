/// The base of a data asset of which the game has exactly one, found by its type among the resources.
#pragma once

#include <stdexcept>

#include "game/prelude.hpp"

namespace game {

template <class T>
class SingletonAsset : public Asset {
public:
    static T& Instance() {
        T* known = instance;
        return known ? *known : Find();
    }

private:
    static T& Find() {
        const std::vector<T*> found = Resources::LoadAll<T>();
        if (found.empty()) throw std::runtime_error("There is no instance of T in the Resources folder");
        if (found.size() > 1) Log::Warning("There is more than one instance of T in the Resources folder");
        instance = found.front();
        return *instance;
    }

    static inline Ref<T> instance;
};

}  // namespace game
