#include "content/run_menu/tooltip.hpp"

#include "engine/os/screen.hpp"

namespace content {
namespace {

constexpr float widest = 560.f;
/// Between the row and the tooltip, so that its shadow stays off the row.
constexpr float gap = 22.f;

class StandBeside : public Component {
public:
    explicit StandBeside(Object& row) : row(row) {}

private:
    void LateStep() override {
        UiRect& rect = Host().Require<UiRect>();
        const TooltipRoom* room = Host().GetInParent<TooltipRoom>();
        const Rect area = room ? room->Host().Require<UiRect>().ScreenRect() : Rect{{}, Screen::Size()};
        const Rect owner = row->Require<UiRect>().ScreenRect();
        // Pixels per unit of the tooltip, whose menu may be scaled to the window.
        const float scale = Host().Parent()->Require<UiRect>().ToScreen().xAxis.Length();

        const float right = area.max.x - owner.max.x - gap * scale;
        const float left = owner.min.x - area.min.x - gap * scale;
        const bool onRight = right >= widest * scale || right >= left;
        rect.maxWidth = std::clamp((onRight ? right : left) / scale, 0.f, widest);
        rect.anchorMin = rect.anchorMax = Anchor::center;
        rect.pivot = onRight ? Anchor::left : Anchor::right;

        // Level with the row where the page allows, else as near as it does.
        const float half = rect.ScreenRect().Size().y * 0.5f;
        const float y = std::max(std::min(owner.Center().y, area.max.y - half), area.min.y + half);
        rect.MoveToScreenPoint({onRight ? owner.max.x + gap * scale : owner.min.x - gap * scale, y});
    }

    Ref<Object> row;
};

}  // namespace

Object& AddTooltip(Object& parent, Object& row) {
    Image& shadow = AddImage(parent, "Tooltip", Placement::Sized({}), "ui/shadow", Palette::night.WithAlpha(0.8f));
    shadow.outset = 36.f;
    Object& tooltip = shadow.Host();
    tooltip.Add<Image>(Sprites::Get("ui/plate"));
    tooltip.Add<Image>(Sprites::Get("ui/outline"), Palette::gold.WithAlpha(0.8f)).sliceScale = 0.8f;

    UiRect& rect = shadow.Frame();
    rect.layout = Layout::Column(4.f).Padded(Padding::Sides(26.f, 18.f));
    rect.fitWidth = rect.fitHeight = rect.drawOnTop = rect.keepOnScreen = true;
    rect.maxWidth = widest;
    AddFittedLabel(tooltip, "Text", "", BodyStyle(28.f, Palette::bright));
    tooltip.Add<StandBeside>(row);
    tooltip.SetActive(false);
    return tooltip;
}

}  // namespace content
