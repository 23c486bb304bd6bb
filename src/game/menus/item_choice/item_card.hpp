/// One offered item: shows what it gives, marks that on the stats panel while it is looked at, and grants it on a
/// click.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/ui_handler.hpp"
#include "game/run/item.hpp"

namespace game {

class StatsFieldPanel;

class ItemCard : public UiHandler {
public:
    void Init(Item& offered, std::function<void()> afterPick);
    void ActivateTierEffect(const Item& shown);
    void ActivateItem(Item& picked);

    void OnPointerEnter(const UiEvent&) override;
    void OnPointerExit(const UiEvent&) override;
    void OnSelect(const UiEvent& event) override;
    void OnDeselect(const UiEvent& event) override { OnPointerExit(event); }

    /// One row, with the texts "Sign", "Value" and "Label".
    Template itemValueTemplate;
    Color positiveImpactColor, negativeImpactColor;
    Ref<Object> t1GlowEffekt, t2GlowEffekt, t3GlowEffekt, t4GlowEffekt;
    GlowMaterial glowT1, glowT2, glowT3, glowT4;
    Ref<Item> item;

private:
    void CreateStep() override;

    void AddRow(std::string sign, std::string value, std::string label, Color impact);

    std::function<void()> onClick;
    Ref<StatsFieldPanel> statsFieldPanel;
};

}  // namespace game
