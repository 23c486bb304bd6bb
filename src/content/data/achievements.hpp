/// The achievements of achievements.json.
#pragma once

#include "content/prelude.hpp"
#include "game/run/achievement.hpp"

namespace content {

void LoadAchievements();
/// In the order of the file.
std::vector<Achievement*> AllAchievements();

}  // namespace content
