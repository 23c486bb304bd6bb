#include "content/run_menu/tooltip.hpp"

namespace content {

Object& AddTooltip(Object& parent) {
    const Placement above{Anchor::top, Anchor::top, Anchor::bottom, {0.f, 10.f}, {}};
    Image& shadow = AddImage(parent, "Tooltip", above, "ui/shadow", Palette::night.WithAlpha(0.8f));
    shadow.outset = 36.f;
    Object& tooltip = shadow.Host();
    tooltip.Add<Image>(Sprites::Get("ui/plate"));
    tooltip.Add<Image>(Sprites::Get("ui/outline"), Palette::gold.WithAlpha(0.8f)).sliceScale = 0.8f;

    UiRect& rect = shadow.Frame();
    rect.layout = Layout::Column(4.f).Padded(Padding::Sides(26.f, 18.f));
    rect.fitWidth = rect.fitHeight = rect.drawOnTop = rect.keepOnScreen = true;
    rect.maxWidth = 560.f;
    AddFittedLabel(tooltip, "Text", "", BodyStyle(28.f, Palette::bright));
    tooltip.SetActive(false);
    return tooltip;
}

}  // namespace content
