/// The tag of a live enemy. Weapons, auras and debuffs touch nothing else; a dead enemy loses it.
#pragma once

#include "game/prelude.hpp"

namespace game {

class EnemyHelper {
public:
    static inline const Symbol activeEnemyTag{"Enemy"};

    static bool IsActiveEnemy(const Object& object) { return object.Tag() == activeEnemyTag; }
    static bool IsActiveEnemy(const Component& component) { return IsActiveEnemy(component.Host()); }
};

}  // namespace game
