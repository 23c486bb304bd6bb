/// The list of achievements, a canvas that starts hidden.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/achievements.hpp"

namespace content {

Achievements& AddAchievementsScreen(Scene& scene);

}  // namespace content
