/*
 * Assembles buttons from three parts: a picture, a `CustomButton` for the feedback and a `Button`
 * for the click. The feedback has to be there first, because `MakeClickable` connects the click to
 * its sound. Highlights and buds are extra children that begin hidden and stay out of their
 * control's layout. Footers and the back action build on the same pieces to close a dialog.
 */
#include "content/ui/buttons.hpp"

#include "content/input_bindings.hpp"
#include "game/widgets/ui_back_behaviour.hpp"

namespace content {
namespace {

/// Keeps a bud nodding towards what it points at.
class Nod : public Component {
private:
    // Swings the pivot between 0.95 and 1.05, which shifts a bud 64 units wide by up to 3.2 units
    // to either side of its resting place.
    void DrawStep() override {
        for (const Object& bud : Host().Children()) {
            bud.Require<Image>().Frame().pivot.x = 1.f + 0.05f * std::sin(Time::RealNow() * 5.f);
        }
    }
};

}  // namespace

Button& BuildButton(Object& button, std::string text, float textSize) {
    button.Add<Image>(Sprites::Get("ui/plate"));
    CustomButton& feedback = AddHighlight(button);
    // The negative inset sets the buds 10 units outside the button's edges.
    feedback.indicator2 = AddBuds(button, -10.f);

    Text& label =
        AddLabel(button, "Label", Placement::Fill(Padding::Sides(28.f, 0.f)), std::move(text), TitleStyle(textSize));
    label.overflow = Text::Overflow::Shrink;
    feedback.label = label;
    // No callback here: `AddButton` subscribes its own to the button that is returned.
    return MakeClickable(button, nullptr);
}

Button& AddButton(Object& parent, Symbol name, std::string text, Callback onClick, const Placement& placement) {
    Button& button = BuildButton(AddRect(parent, name, placement).Host(), std::move(text));
    if (onClick) button.onClick.Subscribe(button, std::move(onClick));
    return button;
}

Button& AddIconButton(Object& parent, Symbol name, std::string_view icon, Callback onClick,
                      const Placement& placement) {
    Object& button = AddImage(parent, name, placement, "ui/plate").Host();
    CustomButton& feedback = AddHighlight(button);
    // The icon's inset comes from the height in `placement`, 18 units for a button 100 high, so
    // that height should be a real one and not left at zero.
    feedback.label = AddImage(button, "Icon", Placement::Fill(placement.size.y * 0.18f), icon, Palette::line);
    return MakeClickable(button, std::move(onClick));
}

Object& AddLitFrame(Object& control) {
    Image& wash = AddImage(control, "Highlight", Placement::Fill(), "ui/rounded", Palette::line.WithAlpha(0.1f));
    wash.Host().Add<Image>(Sprites::Get("ui/halo"), Palette::gold).outset = 24.f;
    // Otherwise a control that lays out its children would give the frame a slot of its own.
    wash.Frame().ignoreLayout = true;
    wash.Host().SetActive(false);
    return wash.Host();
}

CustomButton& AddHighlight(Object& control) {
    CustomButton& feedback = control.Add<CustomButton>();
    feedback.indicator1 = AddLitFrame(control);
    return feedback;
}

// Requires a `CustomButton` on the object. A null `onClick` is allowed and leaves a button that
// just plays its sound.
Button& MakeClickable(Object& button, Callback onClick) {
    Button& control = button.Add<Button>();
    control.onClick.Subscribe(button.Require<CustomButton>(), &CustomButton::PlaySound);
    if (onClick) control.onClick.Subscribe(control, std::move(onClick));
    return control;
}

Object& AddBuds(Object& control, float inset) {
    UiRect& buds = AddRect(control, "Buds", Placement::Fill(Padding::Sides(inset, 0.f)));
    buds.ignoreLayout = true;
    for (Vec2 side : {Anchor::left, Anchor::right}) {
        // The pivot is at the picture's right end, so that end rests on the edge. The right bud is
        // mirrored about the same point, which keeps its tip on the edge while it faces the other
        // way.
        const Placement tipOnEdge{side, side, Anchor::right, {}, {64.f, 40.f}};
        Object& bud = AddImage(buds.Host(), "Bud", tipOnEdge, "ui/indicator").Host();
        if (side == Anchor::right) bud.SetLocalScale({-1.f, 1.f});
    }
    buds.Host().Add<Nod>();
    buds.Host().SetActive(false);
    return buds.Host();
}

// Makes room by enlarging the dialog's bottom padding, and places the footer where that padding
// used to end. With a padding of 40 and buttons 80 high, the footer stands 40 above the edge and
// the padding becomes 150. The old value must therefore be read first, and a second call would put
// another footer above the first.
Object& AddFooter(Object& dialog) {
    Padding& padding = dialog.Require<UiRect>().layout.padding;
    const Placement atBottom = Placement::At(Anchor::bottom, {0.f, padding.bottom}, {0.f, buttonSize.y});
    padding.bottom += buttonSize.y + 30.f;

    UiRect& footer = AddLayout(dialog, "Footer", atBottom, Layout::Row(90.f));
    footer.ignoreLayout = footer.fitWidth = true;
    return footer.Host();
}

Button& AddCloseButton(Object& dialog, Callback close) {
    Button& button = AddButton(AddFooter(dialog), "Back", "Back", std::move(close));
    // Goes through the button's own click, so the back action does the same as pressing "Back",
    // sound included.
    OnBack(dialog, [&button] { button.Click(); });
    return button;
}

void OnBack(Object& screen, Callback onBack) {
    UiBackBehaviour& back = screen.Add<UiBackBehaviour>();
    back.backButton = Bound(Action::Back);
    back.onBack.Subscribe(back, std::move(onBack));
}

}  // namespace content
