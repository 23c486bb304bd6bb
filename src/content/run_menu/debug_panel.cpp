/*
 * Builds a panel that offers the items of tiers 1 to 3, with a grid for each tier, a "Ready"
 * button and a tooltip. The document's content comes from BuildPanel, while the menu component is
 * handed the lists of items, sorted out by tier from the whole catalogue.
 */
#include "content/run_menu/debug_panel.hpp"

#include "content/data/items.hpp"
#include "content/ui/theme.hpp"
#include "game/menus/tooltips/tooltip_controller.hpp"

namespace content {
namespace {

void BuildPanel(Element& root) {
    root.Host().Add<Image>(Sprite(), Palette::night.WithAlpha(0.9f));
    root.Host().Require<UiRect>().layout = {};

    // Laid out larger than the screen and then shrunk, so that the whole catalogue fits.
    Element& sheet = root.AddBox("Sheet");
    UiRect& rect = sheet.Host().Require<UiRect>();
    rect.layout = Layout::Column(12.f).Stretched();
    // Without this the sheet would take its width from its content and the size set below would
    // not hold. On screen it is 2900 × 0.64 = 1856 wide.
    rect.fitWidth = false;
    rect.size.x = 2900.f;
    sheet.Host().SetLocalScale(Vec2::All(0.64f));

    for (const std::string tier : {"Tier1", "Tier2", "Tier3"}) {
        sheet.AddLabel(tier + "Label", tier);
        // Nine cells fit side by side: 9 × 310 + 8 × 8 = 2854 of 2900. The box bears the tier's
        // plain name and its heading adds "Label", so the two names differ.
        sheet.AddBox(tier).Host().Require<UiRect>().layout = Layout::Grid({310.f, 140.f}, 8.f);
    }
    sheet.AddButton("Ready", "Ready");
}

void BuildTooltip(Object& tooltip) {
    UiRect& rect = tooltip.Add<UiRect>(Placement::Sized({}));
    rect.layout = Layout::Column(0.f).Padded(Padding::All(16.f));
    rect.fitWidth = rect.fitHeight = true;
    tooltip.Add<Image>(Sprites::Get("ui/plate"));
    AddFittedLabel(tooltip, "tooltip-label", "", BodyStyle(26.f)).Host().Add<Element>();
}

// Keeps the catalogue's order, and returns an empty list for a tier without items.
std::vector<Ref<Item>> ItemsOfTier(int level) {
    std::vector<Ref<Item>> items;
    for (Item* item : AllItems()) {
        if (item->tier->tierLevel == level) items.emplace_back(item);
    }
    return items;
}

}  // namespace

GodModeMenu& AddDebugPanel(Scene& scene) {
    Object& panel = scene.Add("GodModeMenu");
    panel.Add<Document>().source = BuildPanel;
    panel.Add<TooltipController>().tooltipTemplate = Template("Tooltip", BuildTooltip);

    auto& menu = panel.Add<GodModeMenu>();
    menu.tier1Items = ItemsOfTier(1);
    menu.tier2Items = ItemsOfTier(2);
    menu.tier3Items = ItemsOfTier(3);
    return menu;
}

}  // namespace content
