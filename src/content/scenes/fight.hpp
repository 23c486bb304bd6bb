/// What all scenes in the arena share: the meadow, the player, the pools, the HUD and the in-run menus.
#pragma once

#include "content/prelude.hpp"

namespace content {

void AddFight(Scene& scene);

}  // namespace content
