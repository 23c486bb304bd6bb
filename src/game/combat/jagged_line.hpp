/// The zigzag of electric bolts and of the dash.
#pragma once

#include <vector>

#include "game/prelude.hpp"

namespace game {

/// Eleven points. The ends are exact, and the middle strays up to 0.3 units sideways.
std::vector<Vec2> JaggedLine(Vec2 start, Vec2 end);

}  // namespace game
