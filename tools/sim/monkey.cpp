/*
 * Injects random input for the chosen device, in turns with a Player that carries the run on. Act
 * first settles who has the controls, then lets the player act or spends this frame's share of
 * random actions. A rampage drops the player, and once it has run out a patient monkey creates a
 * new one, while an impatient one starts the next rampage. The choices here draw from the one
 * stream whim, so adding or reordering draws changes what a seed leads to.
 */
#include "sim/monkey.hpp"

#include "content/data/characters.hpp"
#include "engine/input/input.hpp"
#include "engine/os/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/ui_handler.hpp"
#include "game/run/weapon.hpp"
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
/// Actions a second. The calm ones let timers run out; the frantic ones press in every frame.
constexpr float paces[] = {1.f, 3.f, 8.f, 8.f, 30.f, 120.f};

}  // namespace

// The stream follows from the seed without being seeded with the same number. The pilot becomes
// Play because a Player gets its fighter only for that kind.
Monkey::Monkey(const Options& given) : options(given), whim(~given.seed) { options.pilot = PilotKind::Play; }

void Monkey::Act() {
    if (Time::HasReachedReal(moodEnd)) ChangeMood();

    // Faults hide where one screen gives way to another.
    const bool screenChanged = std::exchange(wasInMenu, IsInMenu()) != IsInMenu();
    // A player that is done or stuck is dropped here, and the next one starts with fresh state.
    if (player && (player->IsDone() || player->IsStuck() || Scene::ActiveName() == "Tutorial")) {
        Rampage(3.f);
    } else if (player && Chance(screenChanged ? 0.3f : 0.01f * Time::RealDelta())) {
        // Without a change of screen the chance is 0.01 a second, so about one rampage in 100
        // seconds.
        Rampage(0.8f);
    } else if (!player && Time::HasReachedReal(rampageEnd)) {
        patient ? HandOver() : Rampage(10.f);
    }
    if (player) return player->Act();

    // The whole part of due gives certain actions and the rest a chance of one more. At 30 actions
    // a second and frames of 0.05 seconds, due is 1.5: one action, then a second in half of the
    // frames.
    for (float due = actionsPerSecond * Time::RealDelta(); Chance(due); due -= 1.f) {
        if (options.device == DeviceChoice::Keyboard) UseKeyboardAndMouse();
        if (options.device == DeviceChoice::Gamepad) UseGamepad();
        if (options.device == DeviceChoice::Touch) UseFingers();
    }
}

void Monkey::ChangeMood() {
    patient = !patient;
    moodEnd = Time::PreciseRealNow() + (patient ? whim.Range(200.f, 1200.f) : whim.Range(30.f, 150.f));
    // Has to come before the options change, since the player holds a reference to them and must
    // not see them switch in the middle of its run.
    Rampage(1.f);

    options.character = content::AllCharacters()[whim.Index(content::AllCharacters().size())]->name;
    options.weapon = game::WeaponTypeName(game::WeaponType(whim.Range(0, game::weaponTypeCount)));
    // Hard stands twice and so comes up half of the time.
    options.difficulty = std::array{"Easy", "Medium", "Hard", "Hard"}[whim.Index(4)];
}

void Monkey::Rampage(float longestSeconds) {
    // Held input has to be released while the player still exists, as its hands go with it.
    if (player) player->LetGo();
    player.reset();
    actionsPerSecond = paces[whim.Index(std::size(paces))];
    rampageEnd = Time::PreciseRealNow() + whim.Range(0.f, longestSeconds);
}

void Monkey::HandOver() {
    for (Device device : {Device::Keyboard, Device::Mouse, Device::Gamepad}) Input::Inject(DeviceEvent{device, false});
    if (Input::Devices().IsDown(MouseLeft)) Input::Inject(ControlEvent::Up(MouseLeft));
    // Lifts each finger where it last was and empties its place, so the next rampage starts with
    // all of them up.
    for (int finger = 0; std::optional<Vec2> & place : fingers) {
        if (place) Input::Inject(PointerEvent{finger, PointerPhase::Up, *std::exchange(place, std::nullopt)});
        ++finger;
    }
    player.emplace(options);
}

void Monkey::UseKeyboardAndMouse() {
    if (Chance(0.75f)) return UseOneOf(keysAndButtons);
    // The pointer moves first, so that a click that follows falls on the new point.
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
    // A finger in the air always goes down first. After that it moves in 40 of 100 cases, lifts in
    // 48 and rests in 12.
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
    // A button that is down is let go, never pressed twice. In three of ten presses it stays down
    // until it is drawn again or something else releases it.
    if (Input::Devices().IsDown(button)) return Input::Inject(ControlEvent::Up(button));
    Input::Inject(ControlEvent::Down(button));
    if (Chance(0.7f)) Input::Inject(ControlEvent::Up(button));
}

Vec2 Monkey::SomePoint() {
    const std::vector<UiHandler*> controls = Shown<UiHandler>();
    // A quarter of the points fall anywhere, and all of them do when no control is shown.
    if (controls.empty() || Chance(0.25f)) return Screen::Size() * Vec2{whim.Value(), whim.Value()};
    return controls[whim.Index(controls.size())]->Host().Require<UiRect>().ScreenRect().Center();
}

}  // namespace sim
