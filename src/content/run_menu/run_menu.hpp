/// The screen between waves and after the run: the panels on the left, the cards or the result on the right.
#pragma once

#include "content/ui/theme.hpp"
#include "game/menus/player_pause.hpp"

namespace content {

/// `gameCanvases` are hidden while the game is paused and `settings` is shown.
PlayerPause& AddPlayerPause(Scene& scene, Object& settings, const std::vector<Ref<Canvas>>& gameCanvases);

/// While it is open it hides the same canvases, and keeps the pause from opening.
void AddRunMenu(Scene& scene, PlayerPause& pause);

}  // namespace content
