/// The stats panel and its rows. A row colours its value against the stat's start value and explains it on hover.
#pragma once

#include "engine/ui/text.hpp"
#include "engine/ui/ui_handler.hpp"
#include "game/prelude.hpp"
#include "game/run/stats_type.hpp"

namespace game {

class StatsField : public UiHandler {
public:
    void UpdateValues();
    void SetBackground(Color color);
    /// Back to the plain look; a row under the pointer or the selection keeps its light.
    void ShowNormalColor(Color normal) { SetBackground(lit ? hoverColor : normal); }

    void OnPointerEnter(const UiEvent&) override;
    void OnPointerExit(const UiEvent&) override;
    void OnSelect(const UiEvent& event) override { OnPointerEnter(event); }
    void OnDeselect(const UiEvent& event) override { OnPointerExit(event); }

    StatsType statType = StatsType::HEALTH;
    Color hoverColor, positiveImpactColor, negativeImpactColor;

private:
    void EnableStep() override;

    void FindParts();

    Ref<Text> label, sign;
    Ref<Object> tooltip;
    Ref<Text> value;
    bool lit = false;
};

/// Speaks to the active rows below it.
class StatsFieldPanel : public Component {
public:
    void UpdateStatsFields();
    void ShowPositiveItemImpact(const std::vector<StatsType>& stats) { Mark(stats, positiveItemImpactColor); }
    void ShowNegativeItemImpact(const std::vector<StatsType>& stats) { Mark(stats, negativeItemImpactColor); }
    void ShowNormalColor();

    Color normalColor, positiveItemImpactColor, negativeItemImpactColor;

private:
    void Mark(const std::vector<StatsType>& statsTypeList, Color color);
};

}  // namespace game
