/// The leaderboard's table, with medals for the first three and a plate of its own for the player's row.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/leaderboard.hpp"

namespace content {

/// Hidden at first. The caller lists what comes back when it closes in `gameObjectsToActivate`.
Leaderboard& AddLeaderboardScreen(Scene& scene);

}  // namespace content
