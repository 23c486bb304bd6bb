/*
 * Builds the on-screen controls of a fight: two sticks at the bottom and two round buttons at the
 * top right, each feeding a `Control` as a device would. All of them hang under one object, which
 * a component on the canvas shows or hides as the player changes between touch and other input.
 * The caller gets the canvas and both sticks to connect them further.
 */
#include "content/ui/touch_controls.hpp"

#include "content/ui/theme.hpp"
#include "engine/input/input.hpp"
#include "game/services/platform_checker.hpp"
#include "game/widgets/stick_resets.hpp"

namespace content {
namespace {

/// A desktop may have a touch screen too, and whoever got into a fight by it must be able to play and to pause.
class ShownForFingers : public Component {
public:
    // Belongs on the canvas and not on `controls` itself: it switches that object off, and has to
    // keep running to switch it on again.
    explicit ShownForFingers(Object& controls) : controls(controls) {}

private:
    // Decides at once, so the controls are not in the wrong state until the first frame step.
    void EnableStep() override { FrameStep(); }
    void FrameStep() override {
        controls->SetActive(PlatformChecker::isMobileDevice() || Input::Scheme() == ControlScheme::touch);
    }

    Ref<Object> controls;
};

/// Each thumb has its half of the screen below the top bar, and finds the stick wherever it comes down.
OnScreenJoystick& AddStick(Object& parent, Symbol name, Control control, Vec2 corner, Color tint) {
    // The corner's x is 0 or 1, which gives the zone 0 to 0.5 or 0.5 to 1 of the width. Its top
    // ends at 0.8 of the height.
    const Placement half{.anchorMin = {corner.x * 0.5f, 0.f}, .anchorMax = {corner.x * 0.5f + 0.5f, 0.8f}};
    Object& zone = AddRect(parent, name, half).Host();

    auto& stick = zone.Add<OnScreenJoystick>(control);
    stick.range = 110.f;
    // Counted from the stick's own corner, so the right one needs a negative x. The base below is
    // placed by the same value, which keeps picture and stick together.
    stick.home = {corner == Anchor::bottomLeft ? 270.f : -270.f, 240.f};
    stick.base =
        AddImage(zone, "Base", Placement::CenteredAt(corner, stick.home, Vec2::All(280.f)), "ui/stick_base").Frame();
    stick.base->alpha = 0.75f;
    // A child of the base, so it goes along wherever the base is moved.
    stick.knob =
        AddImage(stick.base->Host(), "Knob", Placement::Sized(Vec2::All(136.f)), "ui/stick_knob", tint).Frame();

    zone.Add<OnScreenStickManager>();
    zone.Add<ResetJoystickCenter>().joystick = stick;
    return stick;
}

void AddRoundButton(Object& parent, Symbol name, Control control, std::string_view icon, float fromRight) {
    Object& button =
        AddRect(parent, name, Placement::At(Anchor::topRight, {-fromRight, -20.f}, Vec2::All(150.f))).Host();
    // The control sits on the full square of 150, while the face is inset by 18 and only 114
    // across. A thumb that lands just beside the circle is still within the square.
    button.Add<OnScreenButton>(control);
    Object& face = AddImage(button, "Face", Placement::Fill(18.f), "ui/circle", Palette::night.WithAlpha(0.55f)).Host();
    face.Add<Image>(Sprites::Get("ui/ring_thin"), Palette::line.WithAlpha(0.7f));
    AddImage(face, "Icon", Placement::Fill(24.f), icon, Palette::bright);
}

}  // namespace

TouchControls AddTouchControls(Scene& scene) {
    Object& canvas = AddCanvas(scene, "TouchCanvas", CanvasOrder::touchControls);
    Object& controls = AddRect(canvas, "TouchControls").Host();
    canvas.Add<ShownForFingers>(controls);

    auto& move = AddStick(controls, "MoveStick", Control::OnScreenLeftStick, Anchor::bottomLeft, Color::White());
    auto& dash = AddStick(controls, "DashStick", Control::OnScreenRightStick, Anchor::bottomRight, Palette::gold);
    AddRoundButton(controls, "PauseButton", Control::OnScreenPause, "ui/pause", 24.f);
    // 174 is 24 + 150, so this square begins where that of the pause button ends. The insets leave
    // 36 units between the visible circles.
    AddRoundButton(controls, "RangeButton", Control::OnScreenToggle, "ui/range", 174.f);
    return {canvas, move, dash};
}

}  // namespace content
