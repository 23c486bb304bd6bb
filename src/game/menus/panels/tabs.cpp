/*
 * Switches between pages and keeps the indicators of their tabs up to date. The controller turns
 * its two inputs into clicks on the neighbouring tab's button, so input and pointer take the same
 * path.
 */
#include "game/menus/panels/tabs.hpp"

#include "game/widgets/custom_button.hpp"

namespace game {

void TabButton::CreateStep() { button = Host().Require<CustomButton>(); }

// Read anew each frame, so the indicator follows the page whoever showed or hid it.
void TabButton::LateStep() { button->SetIndicators(tabToActivate->ActiveSelf() || isHovered); }

void TabButton::Activate() {
    tabToActivate->SetActive(true);
    for (const Ref<Object>& page : otherTabs) page->SetActive(false);
}

void TabController::EnableStep() {
    leftAction->performed.Subscribe(*this, &TabController::LeftAction);
    rightAction->performed.Subscribe(*this, &TabController::RightAction);
}

void TabController::DisableStep() {
    if (leftAction) leftAction->performed.Unsubscribe(*this);
    if (rightAction) rightAction->performed.Unsubscribe(*this);
}

void TabController::Turn(int direction) {
    const int count = static_cast<int>(tabButton.size());
    // Adding the count keeps the left turn from going negative: with 3 tabs, from 0 to the left
    // gives (0 - 1 + 3) % 3 = 2. The list must not be empty.
    currentTab = (currentTab + direction + count) % count;
    tabButton[currentTab]->Click();
}

}  // namespace game
