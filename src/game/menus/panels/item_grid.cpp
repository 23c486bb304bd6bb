/*
 * Fills the grid with one element for each collected item. UpdateItems clears the old elements,
 * sorts a copy of the list and lets Init dress each new element from its item.
 */
#include "game/menus/panels/item_grid.hpp"

#include <cctype>

#include "engine/ui/text.hpp"
#include "game/menus/parts.hpp"
#include "game/run/game_settings.hpp"

namespace game {
namespace {

// Higher tiers first, then titles without regard to case: "axe" precedes "Bow", which a plain
// comparison would put first. Taking unsigned char keeps the argument within the range that
// tolower accepts.
bool ComesFirst(const Ref<Item>& a, const Ref<Item>& b) {
    if (a->tier->tierLevel != b->tier->tierLevel) return a->tier->tierLevel > b->tier->tierLevel;
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a->title, b->title, {}, lower, lower);
}

}  // namespace

void ItemGrid::UpdateItems() {
    ClearChildren(Host());
    // Sorting a copy leaves the run's own list in the order it had.
    std::vector<Ref<Item>> items = GameSettings::Instance().collectedItems;
    std::ranges::stable_sort(items, ComesFirst);
    for (const Ref<Item>& item : items) {
        Instantiate(itemGridElementTemplate, Host()).Require<ItemGridElement>().Init(*item);
    }
}

// Must run before the pointer handlers, which use the tooltip found here. A description of nothing
// but line breaks becomes empty, since npos + 1 wraps to 0.
void ItemGridElement::Init(const Item& item) {
    backgroundImage = Host().Require<Image>();
    itemImage = PartOf(Host(), "ItemImage").Require<Image>();
    tooltip = PartOf(Host(), "Tooltip");

    backgroundImage->color = item.tier->tierColor;
    itemImage->sprite = item.sprite;
    // The last line's break would leave an empty line in the tooltip.
    FirstIn<Text>(*tooltip).text = item.description.substr(0, item.description.find_last_not_of('\n') + 1);
}

}  // namespace game
