/// The settings, as a sub-menu of the main menu and as the pause menu. Both are canvases that start hidden.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/settings.hpp"

namespace content {

Settings& AddSettingsScreen(Scene& scene);
Settings& AddPauseMenu(Scene& scene);

}  // namespace content
