/// The developer's item panel. It stays hidden unless its document's root is displayed by hand.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/item_choice/god_mode_menu.hpp"

namespace content {

/// The caller gives it the player's dash.
GodModeMenu& AddDebugPanel(Scene& scene);

}  // namespace content
