/// The card area. Its children are either the cards of one deal or the resume button. It runs in real time.
#pragma once

#include "game/menus/item_choice/item_draw.hpp"

namespace game {

class CustomButton;
class ItemCard;

class ItemCardPanel : public Component {
public:
    /// `onClick` runs after the picked item was applied. False when there was nothing to deal.
    bool ShowCards(const std::function<int()>& calculateTier, std::function<void()> onClick);
    void ShowResumeButton();
    /// Also stops the cards that are still to come.
    void ClearItemCardPanel();
    /// From the first card until the pick.
    bool DealIsOpen() const { return dealIsOpen; }

    ItemCard& ShowCard(Item& item, std::function<void()> onClick);
    Routine ShowCardsRoutine(std::vector<Ref<Item>> chosenItems, std::function<void()> onClick);
    Routine SelectResumeButton(Ref<CustomButton> button);

    float cardAppearanceDelay = 0.25f;
    Template itemCardTemplate;
    Template resumeButtonTemplate;

private:
    /// Of the next card.
    int yOffset = 0;
    bool dealIsOpen = false;
};

}  // namespace game
