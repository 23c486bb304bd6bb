/// The look of a run's result.
#pragma once

#include "content/ui/theme.hpp"
#include "game/menus/end_game_panel.hpp"

namespace content {

/// Hidden at first.
EndGamePanel& AddEndPanel(Object& stage, const Placement& placement);

}  // namespace content
