/*
 * Builds the rows of a settings panel, each a faint rounded plate that carries its slider or
 * toggle on the row object itself. The readouts beside the control are not told of changes: small
 * components look at it whenever they draw, so a value set from elsewhere shows up too. No setting
 * is read or stored here; the caller gets the control back and subscribes to its events.
 */
#include "content/ui/setting_rows.hpp"

namespace content {
namespace {

constexpr float margin = 30.f;

class PercentReadout : public Component {
public:
    Ref<Slider> slider;

private:
    // Rounds to whole percent, so 0.456 reads "46%". It writes into the `Text` on its own object,
    // and `slider` has to be set before the first draw.
    void DrawStep() override { Host().Require<Text>().text = Format("{}%", RoundToInt(slider->Value() * 100.f)); }
};

/// Slides the knob of a switch after its toggle.
class SwitchLook : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Image> light;
    Ref<UiRect> knob;
    Ref<Text> state;

private:
    void DrawStep() override {
        constexpr float travel = 22.f;
        // Covers a share of the remaining way each frame: 22/60, about 0.37, at 60 frames a
        // second. The clamp makes a frame longer than 1/22 s land on the target instead of
        // overshooting it.
        light->color.a = Lerp(light->color.a, toggle->IsOn() ? 1.f : 0.f, Clamp01(22.f * Time::RealDelta()));
        // The knob has no state of its own but follows the light: alpha 0 puts it at -22, 0.5 at 0
        // and 1 at 22.
        knob->anchoredPosition.x = Lerp(-travel, travel, light->color.a);
        state->text = toggle->IsOn() ? "On" : "Off";
        state->color = toggle->IsOn() ? Palette::bright : Palette::muted;
    }
};

Object& AddRow(Object& column, Symbol name, float height) {
    const Placement size = Placement::Sized({settingRowWidth, height});
    Object& row = AddImage(column, name, size, "ui/rounded", Palette::line.WithAlpha(0.05f)).Host();
    // This brings the `CustomButton` that later code asks the row for when it wants to play a
    // sound.
    AddHighlight(row);
    return row;
}

Text& AddValueText(Object& row) {
    return AddLabel(row, "Value", Placement::At(Anchor::right, {-margin, 0.f}, {90.f, 40.f}), "", BoldStyle(30.f),
                    Anchor::right);
}

}  // namespace

Slider& AddSliderRow(Object& column, Symbol name, std::string caption) {
    Object& row = AddRow(column, name, 80.f);
    AddLabel(row, "Label", Placement::Fill({.left = margin}), std::move(caption), TitleStyle(34.f), Anchor::left);

    auto& slider = row.Add<Slider>();
    slider.track =
        AddImage(row, "Track", Placement::At(Anchor::right, {-140.f, 0.f}, {440.f, 20.f}), "ui/bar_track").Frame();
    slider.fill = AddImage(slider.track->Host(), "Fill", Placement::Fill(3.f), "ui/bar_fill", Palette::amber);
    const Placement knob = Placement::CenteredAt(Anchor::left, {}, Vec2::All(48.f));
    slider.handle = AddImage(slider.track->Host(), "Handle", knob, "ui/knob").Frame();
    AddValueText(row).Host().Add<PercentReadout>().slider = slider;
    return slider;
}

Toggle& AddToggleRow(Object& column, Symbol name, std::string caption, std::string explanation) {
    Object& row = AddRow(column, name, 98.f);
    AddLabel(row, "Label", Placement::Fill({margin, 0.f, 0.f, 34.f}), std::move(caption), TitleStyle(34.f),
             Anchor::left);
    // The right inset of 240 keeps long text off the switch, which takes up the space from 128 to
    // 220 units from the right edge.
    AddLabel(row, "Explanation", Placement::Fill({margin, 44.f, 240.f, 0.f}), std::move(explanation),
             BodyStyle(25.f, Palette::muted), Anchor::left);

    auto& toggle = row.Add<Toggle>();
    toggle.onValueChanged.Subscribe(toggle, [&row](bool) { row.Require<CustomButton>().PlaySound(); });

    Object& track =
        AddImage(row, "Switch", Placement::At(Anchor::right, {-128.f, 0.f}, {92.f, 48.f}), "ui/bar_track").Host();
    track.Require<Image>().sliceScale = 1.25f;
    auto& look = track.Add<SwitchLook>();
    look.toggle = toggle;
    // Starts dark whatever the toggle says, so a switch that is already on slides over from "off"
    // when it is first drawn.
    look.light = AddImage(track, "Light", Placement::Fill(3.f), "ui/bar_fill", Palette::amber.WithAlpha(0.f));
    look.light->sliceScale = 1.4f;
    look.knob = AddImage(track, "Knob", Placement::Sized(Vec2::All(46.f)), "ui/knob").Frame();
    look.state = AddValueText(row);
    return toggle;
}

}  // namespace content
