/// The screen between waves and after the run: the panels on the left, the cards or the result on the right.
#pragma once

#include "content/ui/theme.hpp"
#include "game/menus/in_game_menu.hpp"
#include "game/menus/player_pause.hpp"

namespace content {

/// `gameCanvases` are hidden while the game is paused and `settings` is shown.
PlayerPause& AddPlayerPause(Scene& scene, Object& settings, const std::vector<Ref<Canvas>>& gameCanvases);

/// While it is open it hides the same canvases, and keeps the pause from opening.
InGameMenu& AddRunMenu(Scene& scene, PlayerPause& pause);

/// One more canvas to be hidden under both the menu and the pause.
void HideInMenus(InGameMenu& menu, Canvas& canvas);

}  // namespace content
