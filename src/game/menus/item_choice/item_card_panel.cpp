/*
 * Deals cards into this object or puts the resume button there, after clearing what it held
 * before. A deal draws its items at once, but the cards come one after another from a routine.
 * Each card gets the same callback, which clears the panel and then calls the caller back, who may
 * start the next deal from inside that call.
 */
#include "game/menus/item_choice/item_card_panel.hpp"

#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/actors/item_spawner.hpp"
#include "game/flow/game_manager.hpp"
#include "game/menus/item_choice/item_card.hpp"
#include "game/menus/parts.hpp"
#include "game/run/game_settings.hpp"
#include "game/widgets/custom_button.hpp"
#include "game/widgets/slide_in_ui.hpp"

namespace game {
namespace {

constexpr int cardSpacing = 250;
constexpr int bossWaveLevel = 13;

}  // namespace

bool ItemCardPanel::ShowCards(const std::function<int()>& calculateTier, std::function<void()> onClick) {
    ClearItemCardPanel();
    std::vector<Ref<Item>> chosenItems = DrawItems(ItemSpawner::Instance->scriptableItems, calculateTier);
    // The panel is already empty here, so the caller can go on to another deal or to the resume
    // button.
    if (chosenItems.empty()) return false;

    dealIsOpen = true;
    const auto onPick = [panel = Ref(*this), onClick = std::move(onClick)] {
        // Clearing first resets dealIsOpen; otherwise the menu's next step would take the deal for
        // open and return at once.
        panel->ClearItemCardPanel();
        if (onClick) onClick();
    };
    StartRoutine(ShowCardsRoutine(std::move(chosenItems), onPick));
    return true;
}

Routine ItemCardPanel::ShowCardsRoutine(std::vector<Ref<Item>> chosenItems, std::function<void()> onClick) {
    // With three cards the offsets are 250, 0 and -250.
    yOffset = cardSpacing;
    for (std::size_t i = 0; i < chosenItems.size(); ++i) {
        const Ref<Object> card = ShowCard(*chosenItems[i], onClick).Host();
        co_await RealSeconds(cardAppearanceDelay);
        // Selected once the first delay is over, before the second card comes.
        if (i == 0) EventSystem::Select(card);
    }
}

ItemCard& ItemCardPanel::ShowCard(Item& item, std::function<void()> onClick) {
    Object& object = Instantiate(itemCardTemplate, Host());
    const float y = static_cast<float>(yOffset);
    SlideInUI::Slide({1000.f, y}, {0.f, y}, object.Require<UiRect>(), 0.5f);
    yOffset -= cardSpacing;

    ItemCard& card = object.Require<ItemCard>();
    card.Init(item, std::move(onClick));
    return card;
}

void ItemCardPanel::ShowResumeButton() {
    ClearItemCardPanel();
    Object& button = Instantiate(resumeButtonTemplate, Host());
    // At wave level 13 the button is labelled Boss and calls GotToBossScene in place of
    // WaveResume.
    const bool bossIsNext = GameSettings::Instance().waveLevel == bossWaveLevel;
    FirstIn<Text>(button).text = bossIsNext ? "Boss" : "Next";
    button.Require<Button>().onClick.Subscribe(*GameManager::Instance,
                                               bossIsNext ? &GameManager::GotToBossScene : &GameManager::WaveResume);
    StartRoutine(SelectResumeButton(button.Require<CustomButton>()));
}

Routine ItemCardPanel::SelectResumeButton(Ref<CustomButton> button) {
    co_await RealSeconds(cardAppearanceDelay);
    EventSystem::Select(&button->Host());
}

void ItemCardPanel::ClearItemCardPanel() {
    StopAllRoutines();
    ClearChildren(Host());
    dealIsOpen = false;
}

}  // namespace game
