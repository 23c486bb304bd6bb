/*
 * Turns one item into a card and carries out the pick. Init must run first, since hovering and
 * clicking read the item it stores. Hovering or selecting splits the item's stats into raised and
 * lowered ones and has the stats panel mark them; leaving resets the panel. A click applies the
 * item, pays for it, records it and then hands control to the callback given to Init.
 */
#include "game/menus/item_choice/item_card.hpp"

#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/item_choice/item_draw.hpp"
#include "game/menus/panels/stats_field.hpp"
#include "game/menus/parts.hpp"
#include "game/run/game_settings.hpp"
#include "game/run/stats_provider.hpp"
#include "game/services/audio_manager.hpp"
#include "game/widgets/ui_element_selector.hpp"

namespace game {

// The stats panel is searched from two levels up, so the card has to be created under a parent
// that has a parent itself.
void ItemCard::CreateStep() { statsFieldPanel = FirstIn<StatsFieldPanel>(*Host().Parent()->Parent()); }

void ItemCard::Init(Item& offered, std::function<void()> afterPick) {
    item = offered;
    onClick = std::move(afterPick);
    Host().Require<Image>().color = offered.tier->tierColor.WithAlpha(1.f);
    PartOf(Host(), "ItemImage/Icon").Require<Image>().sprite = offered.sprite;
    FirstIn<Text>(PartOf(Host(), "ItemImage")).text = offered.title;

    // A boss reward gets its description as an extra row, with empty sign and value, above its
    // stat rows.
    if (offered.tier->tierLevel == bossRewardTier) AddRow("", "", offered.description, positiveImpactColor);
    for (const auto& [type, value] : SortedByValue(offered.GetStatsTypeValues())) {
        const Stat& stat = StatsProvider::findStat(type);
        // The sign has a text of its own, so the value is a magnitude: -5 becomes a minus in one
        // text and 5 with its unit in the other.
        AddRow(value > 0.f ? "" : "-", ShortNumberText(std::abs(value)) + stat.Unit, stat.GroupAndName(),
               value > 0.f ? positiveImpactColor : negativeImpactColor);
    }

    ActivateTierEffect(offered);
    Host().Require<Button>().onClick.Subscribe(*this, [this] { ActivateItem(*item); });
}

void ItemCard::AddRow(std::string sign, std::string value, std::string label, Color impact) {
    const Object& row = Instantiate(itemValueTemplate, PartOf(Host(), "ItemValues"));
    Text& signText = PartOf(row, "Sign").Require<Text>();
    Text& valueText = PartOf(row, "Value").Require<Text>();
    signText.text = std::move(sign);
    valueText.text = std::move(value);
    signText.color = valueText.color = impact;
    PartOf(row, "Label").Require<Text>().text = std::move(label);
}

void ItemCard::ActivateTierEffect(const Item& shown) {
    const std::array glows{t1GlowEffekt, t2GlowEffekt, t3GlowEffekt, t4GlowEffekt};
    const std::array materials{glowT1, glowT2, glowT3, glowT4};
    for (const Ref<Object>& glow : glows) glow->SetActive(false);

    const int index = shown.tier->tierLevel - 1;
    // Levels 1 to 4 map to the indexes 0 to 3. Any other level leaves all glows off, keeps the
    // icon's material and plays no sound.
    if (index < 0 || index >= std::ssize(glows)) return;
    glows[index]->SetActive(true);
    PartOf(Host(), "ItemImage/Icon").Require<Image>().material = materials[index];
    AudioManager::Instance->Play(Nth(Sound::itemT1, index));
}

void ItemCard::ActivateItem(Item& picked) {
    // The deal was decided earlier in this frame.
    if (Host().IsDoomed()) return;

    GameSettings& run = GameSettings::Instance();
    AudioManager::Instance->Play(Sound::selectItem);
    picked.Activate();
    if (picked.tier->tierLevel != bossRewardTier) --run.itemPoints;
    run.collectedItems.emplace_back(picked);

    // The card goes without hearing that the pointer left it.
    statsFieldPanel->ShowNormalColor();
    // Last, because the callback removes this card and decides by the remaining points whether to
    // deal again.
    if (onClick) onClick();
}

void ItemCard::OnPointerEnter(const UiEvent&) {
    std::vector<StatsType> raised, lowered;
    for (const auto& [type, value] : item->GetStatsTypeValues()) (value > 0.f ? raised : lowered).push_back(type);
    statsFieldPanel->ShowPositiveItemImpact(raised);
    statsFieldPanel->ShowNegativeItemImpact(lowered);
}

void ItemCard::OnPointerExit(const UiEvent&) { statsFieldPanel->ShowNormalColor(); }

void ItemCard::OnSelect(const UiEvent& event) {
    if (!UiElementSelector::currentControlSchemeIsTouch()) OnPointerEnter(event);
}

}  // namespace game
