/// The help on the controls, for desktops and for phones. Both are canvases that start hidden.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/main_menu/controls.hpp"

namespace content {

Controls& AddControlsScreen(Scene& scene);
Controls& AddMobileControlsScreen(Scene& scene);

}  // namespace content
