/// Where the main menu's outside links lead, from links.json.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/main_menu/main_menu_buttons.hpp"

namespace content {

struct Links : Asset {
    std::string storeAppId;
    OutsideLinks addresses;
};

void LoadLinks();
const Links& LoadedLinks();

}  // namespace content
