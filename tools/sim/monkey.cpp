#include "sim/monkey.hpp"

#include "engine/input/input.hpp"
#include "engine/os/screen.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/ui_handler.hpp"
#include "sim/screens.hpp"

namespace sim {

using namespace engine;
using enum Control;

namespace {

// Submit stands several times, or the monkey would back out of every screen before it got anywhere.
constexpr Control keysAndButtons[] = {
    KeyW,      KeyA, KeyS, KeyD,   KeyUp, KeyDown, KeyLeft, KeyRight, KeyEnter,  KeyEnter,  KeySpace,   KeySpace,
    KeyEscape, KeyQ, KeyE, KeyAlt, KeyF5, KeyF6,   KeyF7,   KeyOther, MouseLeft, MouseLeft, MouseRight, MouseMiddle};
constexpr Control padButtons[] = {PadA,    PadA,     PadA,          PadA,           PadB,
                                  PadX,    PadY,     PadStart,      PadUp,          PadDown,
                                  PadLeft, PadRight, PadLeftBumper, PadRightBumper, PadLeftTrigger};
/// Calm spells let timers run out and fights take their course; frantic ones press in every frame.
constexpr float moods[] = {0.5f, 3.f, 8.f, 8.f, 30.f, 120.f};

}  // namespace

Monkey::Monkey(const Options& options) : device(options.device), whim(~options.seed) {}

void Monkey::Act() {
    if (Time::HasReachedReal(nextMood)) {
        actionsPerSecond = moods[whim.Index(std::size(moods))];
        nextMood = Time::PreciseRealNow() + whim.Range(1.f, 20.f) / std::sqrt(actionsPerSecond);
    }
    for (float due = actionsPerSecond * Time::RealDelta(); Chance(due); due -= 1.f) {
        if (device == DeviceChoice::Keyboard) UseKeyboardAndMouse();
        if (device == DeviceChoice::Gamepad) UseGamepad();
        if (device == DeviceChoice::Touch) UseFingers();
    }
}

void Monkey::UseKeyboardAndMouse() {
    if (Chance(0.75f)) return UseOneOf(keysAndButtons);
    Input::Inject(ControlEvent{MousePosition, SomePoint()});
    if (Chance(0.5f)) UseOneOf(std::array{MouseLeft});
}

void Monkey::UseGamepad() {
    if (Chance(0.7f)) return UseOneOf(padButtons);
    if (Chance(0.02f)) return Input::Inject(DeviceEvent{Device::Gamepad, false});
    const Control stick = Chance(0.6f) ? PadLeftStick : PadRightStick;
    Input::Inject(ControlEvent{stick, Chance(0.3f) ? Vec2{} : whim.InsideUnitCircle()});
}

void Monkey::UseFingers() {
    const int finger = whim.Range(0, static_cast<int>(fingers.size()));
    std::optional<Vec2>& place = fingers[static_cast<std::size_t>(finger)];
    if (!place) {
        place = SomePoint();
        Input::Inject(PointerEvent{finger, PointerPhase::Down, *place});
    }
    if (Chance(0.4f)) {
        *place += whim.InsideUnitCircle() * (0.2f * Screen::Size().y);
        Input::Inject(PointerEvent{finger, PointerPhase::Move, *place});
    } else if (Chance(0.8f)) {
        Input::Inject(PointerEvent{finger, PointerPhase::Up, *std::exchange(place, std::nullopt)});
    }
}

void Monkey::UseOneOf(std::span<const Control> buttons) {
    const Control button = buttons[whim.Index(buttons.size())];
    if (Input::Devices().IsDown(button)) return Input::Inject(ControlEvent::Up(button));
    Input::Inject(ControlEvent::Down(button));
    if (Chance(0.7f)) Input::Inject(ControlEvent::Up(button));
}

Vec2 Monkey::SomePoint() {
    const std::vector<UiHandler*> controls = Shown<UiHandler>();
    if (controls.empty() || Chance(0.25f)) return Screen::Size() * Vec2{whim.Value(), whim.Value()};
    return controls[whim.Index(controls.size())]->Host().Require<UiRect>().ScreenRect().Center();
}

}  // namespace sim
