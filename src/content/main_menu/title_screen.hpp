/// The game's name over the clearing: first with a prompt, then with the entries of the main menu below it.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/main_menu/main_menu_buttons.hpp"

namespace content {

struct TitleScreen {
    /// Whatever stands in front of the title keeps this switched off, and switches it on to make way.
    Object& startScreen;
    MainMenuButtons& menu;
    /// What every sub-menu and the run set-up hide.
    ObjectGroup objects;
};

/// The menu does not know its sub-menus and stages yet.
TitleScreen AddTitleScreen(Scene& scene);

}  // namespace content
