/// Where the cards are dealt, under a heading that says what is to be done.
#pragma once

#include "content/ui/theme.hpp"
#include "game/menus/item_choice/item_card_panel.hpp"

namespace content {

/// The cards are named "ItemCard", and the button that follows them "ResumeButton".
ItemCardPanel& AddCardArea(Object& stage, Placement placement);

}  // namespace content
