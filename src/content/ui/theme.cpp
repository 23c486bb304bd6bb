/*
 * Puts together the parts that screens are made of, from a bare rectangle up to a whole dialog.
 * Most functions add an object with its rectangle, put an image or a text on it and return that
 * component, so the caller can still adjust it. `AddDialog` combines the others: scrim, panel,
 * heading and entrances. The movement comes from a component that starts anew each time its object
 * is enabled.
 */
#include "content/ui/theme.hpp"

namespace content {
namespace {

class Entrance : public Component {
public:
    // The place to come to rest is read once, here. A rectangle that is moved afterwards still
    // slides to its old place, so position it before calling `AddEntrance`.
    Entrance(UiRect& rect, Vec2 offset, float delay)
        : rect(rect), home(rect.anchoredPosition), offset(offset), delay(delay) {}

private:
    // The starting state is set at once and not by the tweens, because they first wait for `delay`
    // and the rectangle would stand there fully visible until then.
    void EnableStep() override {
        rect->alpha = 0.f;
        rect->anchoredPosition = home + offset;
        fade = Play(TweenAlpha(*rect, 1.f, 0.25f));
        slide = Play(TweenAnchoredPosition(*rect, home, 0.3f).WithEase(Ease::OutCubic));
    }

    // It does not matter where the tweens had got to, as `EnableStep` sets both alpha and position
    // again.
    void DisableStep() override {
        fade.Stop();
        slide.Stop();
    }

    // Real time keeps the entrance moving while game time stands still, as under a pause menu.
    TweenHandle Play(Tween tween) { return Tween::Pause(delay).Then(std::move(tween)).InRealTime().Play(*this); }

    Ref<UiRect> rect;
    Vec2 home, offset;
    float delay;
    TweenHandle fade, slide;
};

}  // namespace

TextStyle TitleStyle(float size, Color color) { return {&Font::Get("Title"), size, color}; }
TextStyle BodyStyle(float size, Color color) { return {&Font::Get("Text"), size, color}; }
TextStyle BoldStyle(float size, Color color) { return {&Font::Get("Bold"), size, color}; }

// The rim grows with the letters: size 60 gets an outline of 6. The style is taken by value, so
// the caller's own stays as it was.
TextStyle Outlined(TextStyle style) {
    style.outlineWidth = style.size * 0.1f;
    style.outlineColor = Palette::ink;
    return style;
}

// The softness exceeds the width, which blurs the rim into a shadow: at size 100 they are 9 and 7.
TextStyle Shadowed(TextStyle style) {
    style.outlineWidth = style.size * 0.07f;
    style.outlineSoftness = style.size * 0.09f;
    style.outlineColor = Palette::night.WithAlpha(0.8f);
    return style;
}

Object& AddCanvas(Scene& scene, Symbol name, int order) { return scene.Add(name).Add<Canvas>(order).Host(); }

Image& AddImage(Object& parent, Symbol name, const Placement& placement, std::string_view sprite, Color color) {
    return AddRect(parent, name, placement).Host().Add<Image>(sprite.empty() ? Sprite{} : Sprites::Get(sprite), color);
}

Text& AddLabel(Object& parent, Symbol name, const Placement& placement, std::string text, const TextStyle& style,
               Vec2 align) {
    return AddRect(parent, name, placement).Host().Add<Text>(std::move(text), style, align);
}

Text& AddFittedLabel(Object& parent, Symbol name, std::string text, const TextStyle& style, Vec2 align) {
    Text& label = AddLabel(parent, name, Placement::Sized({}), std::move(text), style, align);
    // The size given above is zero; these two flags let the text set it instead.
    label.Frame().fitWidth = label.Frame().fitHeight = true;
    return label;
}

UiRect& AddLayout(Object& parent, Symbol name, const Placement& placement, const Layout& layout) {
    UiRect& rect = AddRect(parent, name, placement);
    rect.layout = layout;
    return rect;
}

UiRect& AddPanel(Object& parent, Symbol name, const Placement& placement) {
    // Shadow and panel are two images on one object, so they share a rectangle. Only the shadow
    // has the `outset`, which lets it reach 56 units beyond the panel.
    Image& shadow = AddImage(parent, name, placement, "ui/shadow", Palette::night.WithAlpha(0.7f));
    shadow.outset = 56.f;
    shadow.Host().Add<Image>(Sprites::Get("ui/panel"));
    shadow.Frame().blocksPointer = true;
    return shadow.Frame();
}

Image& AddDivider(Object& parent, const Placement& placement) {
    Image& divider = AddImage(parent, "Divider", placement, "ui/divider", Palette::gold);
    divider.preserveAspect = true;
    return divider;
}

Image& AddScrim(Object& canvas, float darkness) {
    // The negative inset pushes the edges 2 units past the canvas, so no bright line is left at
    // the border of the screen.
    Image& scrim = AddImage(canvas, "Scrim", Placement::Fill(-2.f), "", Palette::night.WithAlpha(darkness));
    scrim.Frame().blocksPointer = true;
    return scrim;
}

Object& AddDialog(Object& canvas, std::string title, float width) {
    AddEntrance(AddScrim(canvas).Frame(), {});

    // The height of 0 is only a start: `fitHeight` lets the panel grow with its column.
    UiRect& panel = AddPanel(canvas, "Panel", Placement::Sized({width, 0.f}));
    panel.layout = Layout::Column(14.f, Anchor::top).Padded({64.f, 34.f, 64.f, 44.f});
    panel.fitHeight = true;
    AddEntrance(panel, {0.f, -40.f});

    // Added first, so it heads the column. 128 is the padding of 64 on both sides; a panel of 1028
    // gets a heading of 900.
    Object& heading = AddRect(panel.Host(), "Heading", Placement::Sized({width - 128.f, 112.f})).Host();
    // The title keeps clear of the lowest 34 units, which the divider needs: it stands 10 above
    // the bottom and is 24 high.
    AddLabel(heading, "Title", Placement::Fill({.bottom = 34.f}), std::move(title), TitleStyle(60.f));
    AddDivider(heading, Placement::At(Anchor::bottom, {0.f, 10.f}, {520.f, 24.f}));
    return panel.Host();
}

void AddCurtain(Scene& scene) {
    Object& canvas = AddCanvas(scene, "Curtain", CanvasOrder::fade);
    Image& dark = AddImage(canvas, "Dark", Placement::Fill(-2.f), "", Palette::ink);
    // The picture starts out opaque and stays in the scene at alpha 0 once the 0.6 seconds are
    // over.
    TweenAlpha(dark, 0.f, 0.6f).WithEase(Ease::OutQuad).InRealTime().Play(canvas);
}

void AddEntrance(UiRect& rect, Vec2 offset, float delay) { rect.Host().Add<Entrance>(rect, offset, delay); }

}  // namespace content
