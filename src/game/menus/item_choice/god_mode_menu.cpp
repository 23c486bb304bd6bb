/*
 * Fills three grids from the tier lists at creation and then hides the panel. While it is
 * displayed, each frame switches the dash off, and the Ready button hides the panel and switches
 * the dash on again. A click on an item activates it and records it in the run, as a pick from a
 * card does, but takes no item point.
 */
#include "game/menus/item_choice/god_mode_menu.hpp"

#include "game/player/dash.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void GodModeMenu::CreateStep() {
    document = Host().Require<Document>();
    Named("Ready").Clicked().Subscribe(*this, [this] {
        document->Root().SetDisplayed(false);
        if (dashScript) dashScript->SetEnabled(true);
    });
    tier1 = LoadTier("Tier1", Named("Tier1Label"), tier1Items, tier1Counter);
    tier2 = LoadTier("Tier2", Named("Tier2Label"), tier2Items, tier2Counter);
    tier3 = LoadTier("Tier3", Named("Tier3Label"), tier3Items, tier3Counter);
    document->Root().SetDisplayed(false);
}

void GodModeMenu::FrameStep() {
    if (dashScript && document->Root().IsDisplayed()) dashScript->SetEnabled(false);
}

Element& GodModeMenu::LoadTier(const std::string& name, Element& label, const std::vector<Ref<Item>>& items,
                               int& granted) {
    label.SetText(name);
    // The counter is captured by reference, so it has to be a member that outlives the buttons.
    // The label reads Tier1 at first and Tier1 (1) after one click.
    LoadGrid(name, items, label, [&granted] { return ++granted; });
    return label;
}

void GodModeMenu::LoadGrid(const std::string& containerName, const std::vector<Ref<Item>>& items, Element& label,
                           const std::function<int()>& counter) {
    Element& container = Named(containerName);
    container.Clear();
    for (const Ref<Item>& item : items) {
        const auto grant = [containerName, item, label = Ref(label), counter] {
            label->SetText(Format("{} ({})", containerName, counter()));
            item->Activate();
            GameSettings::Instance().collectedItems.push_back(item);
        };
        container.AddButton(item->title, item->description).Clicked().Subscribe(*this, grant);
    }
}

Element& GodModeMenu::Named(const std::string& name) const {
    Element* element = document->Root().Query(name);
    // A missing element ends the setup here and is named, so callers get a reference they need not
    // check.
    if (!element) throw std::runtime_error("The debug panel has no element " + name);
    return *element;
}

}  // namespace game
