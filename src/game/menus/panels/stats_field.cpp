/*
 * Shows each stat as label, sign and value, and lights the row and fills its tooltip on hover or
 * selection. The rows do not watch their stats: they read them on enabling and whenever the
 * panel's UpdateStatsFields asks. The panel also paints row backgrounds to mark stats, and
 * ShowNormalColor takes the marks away.
 */
#include "game/menus/panels/stats_field.hpp"

#include "engine/ui/image.hpp"
#include "game/menus/parts.hpp"
#include "game/menus/tooltips/tooltip_provider.hpp"
#include "game/run/stats_provider.hpp"

namespace game {

void StatsField::EnableStep() {
    // Has to come first: it finds the tooltip that OnPointerExit then hides.
    UpdateValues();
    // A row that was hidden while it was lit never heard that the pointer or the card has gone.
    OnPointerExit({});
}

void StatsField::FindParts() {
    // The label marks that the search is done, so repeated updates do not search again. The
    // tooltip may be missing; the three texts may not, as PartOf and Require insist on them.
    if (label) return;
    label = PartOf(Host(), "Label").Require<Text>();
    sign = PartOf(Host(), "Sign").Require<Text>();
    value = PartOf(Host(), "Value").Require<Text>();
    tooltip = label->Host().Child("Tooltip");
    if (tooltip) tooltip->SetActive(false);
}

void StatsField::UpdateValues() {
    FindParts();
    const Stat& stat = StatsProvider::findStat(statType);
    const float current = stat.GetValue();

    label->text = stat.StatName;
    label->color = Color::White();
    sign->text = current < 0.f ? "-" : "";
    // The minus stands in a text of its own, so a negative value is written by its size: -5 puts
    // "-" in the sign and formats 5 here.
    value->text = (current < 0.f ? ShortNumberText(-current) : NumberText(current)) + stat.Unit;

    // Compares with the stat's default value, not with zero: with a default of 10, 12 is positive,
    // 8 negative, and exactly 10 stays white.
    const Color changed = current > stat.DefaultValue ? positiveImpactColor : negativeImpactColor;
    sign->color = value->color = current == stat.DefaultValue ? Color::White() : changed;
}

void StatsField::SetBackground(Color color) { Host().Require<Image>().color = color; }

void StatsField::OnPointerEnter(const UiEvent&) {
    lit = true;
    SetBackground(hoverColor);
    if (!tooltip) return Log::Error("tooltip ist null!");
    tooltip->SetActive(true);

    Text* text = tooltip->GetInChildren<Text>();
    const TooltipProvider::Sentence sentence = TooltipProvider::findTooltip(statType);
    if (!text) Log::Error("Textkomponente im Tooltip nicht gefunden!");
    if (!sentence) Log::Error("TooltipProvider.findTooltip gibt null zurück!");
    if (text && sentence) text->text = sentence();
}

void StatsField::OnPointerExit(const UiEvent&) {
    lit = false;
    SetBackground(Color::Clear());
    if (tooltip) tooltip->SetActive(false);
}

void StatsFieldPanel::UpdateStatsFields() {
    for (StatsField* row : Host().GetAllInChildren<StatsField>()) row->UpdateValues();
}

void StatsFieldPanel::ShowNormalColor() {
    for (StatsField* row : Host().GetAllInChildren<StatsField>()) row->ShowNormalColor(normalColor);
}

void StatsFieldPanel::Mark(const std::vector<StatsType>& statsTypeList, Color color) {
    for (StatsField* row : Host().GetAllInChildren<StatsField>()) {
        // Covers the hover light too, but leaves `lit` as it was, so ShowNormalColor can bring the
        // hover colour back.
        if (std::ranges::count(statsTypeList, row->statType) > 0) row->SetBackground(color);
    }
}

}  // namespace game
