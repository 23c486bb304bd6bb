/// A group that is to appear: of which class, around which point, and how many.
#pragma once

#include <functional>
#include <typeinfo>

#include "game/prelude.hpp"

namespace game {

struct EnemyPosition {
    std::reference_wrapper<const std::type_info> Enemy;
    Vec2 Position;
    int SpawnAmount = 0;
};

}  // namespace game
