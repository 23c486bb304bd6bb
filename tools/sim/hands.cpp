#include "sim/hands.hpp"

#include <array>

#include "engine/input/input.hpp"
#include "engine/os/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/on_screen.hpp"
#include "sim/screens.hpp"

namespace sim {
namespace {

using namespace engine;
using enum Control;

constexpr std::array<Vec2, 4> axes = {{{0.f, 1.f}, {0.f, -1.f}, {-1.f, 0.f}, {1.f, 0.f}}};
/// In the order of `axes`.
using Cross = std::array<Control, 4>;

/// The index in `axes` of the first step on the shortest way from one control to another.
std::optional<std::size_t> FirstStep(Selectable& from, const Selectable& to) {
    std::vector<Selectable*> reached = {&from};
    std::vector<std::size_t> firstSteps = {0};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (std::size_t axis = 0; axis < axes.size(); ++axis) {
            Selectable* next = reached[i]->Neighbour(axes[axis]);
            if (!next || std::ranges::count(reached, next)) continue;
            reached.push_back(next);
            firstSteps.push_back(i == 0 ? axis : firstSteps[i]);
            if (next == &to) return firstSteps.back();
        }
    }
    return std::nullopt;
}

/// Works the menus by moving the selection.
class NavigatingHands : public Hands {
public:
    NavigatingHands(Cross cross, Control submit) : cross(cross), submit(submit) {}

    void Work(Selectable& control) override {
        const Object* selected = EventSystem::Selected();
        Selectable* current = selected ? selected->Get<Selectable>() : nullptr;
        if (current == &control) return Tap(submit);
        // With nothing selected, any direction brings the selection back.
        if (!current || !current->CanBeReached()) return Tap(cross.front());
        if (const auto step = FirstStep(*current, control)) Tap(cross[*step]);
    }

    void PressAnyKey() override { Tap(submit); }

private:
    Cross cross;
    Control submit;
};

class KeyboardHands : public NavigatingHands {
public:
    KeyboardHands() : NavigatingHands({KeyUp, KeyDown, KeyLeft, KeyRight}, KeyEnter) {}

    int Headings() const override { return 8; }

    void Steer(Vec2 heading) override {
        constexpr Cross keys = {KeyW, KeyS, KeyA, KeyD};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const bool down = Dot(heading, axes[i]) > 0.4f;
            if (std::exchange(held[i], down) == down) continue;
            Input::Inject(down ? ControlEvent::Down(keys[i]) : ControlEvent::Up(keys[i]));
        }
    }

    /// The dash goes where the mouse was a frame before the click, so the mouse moves first.
    void Dash(Vec2 from, Vec2 direction) override {
        constexpr float beyondDashRange = 10.f;
        // On a coarse grid the aim is the same, to the last bit, in a window of any size.
        constexpr float grid = 256.f;
        const Vec2 aim = Camera::Main()->WorldToViewport(from + direction * beyondDashRange) * grid;
        Input::Inject(ControlEvent{MousePosition, Vec2{std::round(aim.x), std::round(aim.y)} / grid * Screen::Size()});
        InNextFrame(ControlEvent::Down(MouseLeft));
        InNextFrame(ControlEvent::Up(MouseLeft));
    }

private:
    std::array<bool, 4> held{};
};

class GamepadHands : public NavigatingHands {
public:
    GamepadHands() : NavigatingHands({PadUp, PadDown, PadLeft, PadRight}, PadA) {}

    int Headings() const override { return 12; }
    void Steer(Vec2 heading) override { Input::Inject(ControlEvent{PadLeftStick, heading}); }
    void Dash(Vec2, Vec2 direction) override {
        Input::Inject(ControlEvent{PadRightStick, direction});
        InNextFrame(ControlEvent{PadRightStick, {}});
    }
};

class TouchHands : public Hands {
public:
    int Headings() const override { return 12; }

    /// The thumb comes down anew every time, because a pause takes the stick out from under it.
    void Steer(Vec2 heading) override {
        if (thumb) Input::Inject(PointerEvent{leftThumb, PointerPhase::Up, *thumb});
        thumb.reset();
        if (heading == Vec2{}) return;
        thumb = Grab(OnScreenLeftStick, leftThumb, heading);
        if (thumb) Input::Inject(PointerEvent{leftThumb, PointerPhase::Move, *thumb});
    }

    void Dash(Vec2, Vec2 direction) override {
        if (const auto end = Grab(OnScreenRightStick, rightThumb, direction)) {
            Input::Inject(PointerEvent{rightThumb, PointerPhase::Move, *end});
            InNextFrame(PointerEvent{rightThumb, PointerPhase::Up, *end});
        }
    }

    void Work(Selectable& control) override { TapAt(control.Host().Require<UiRect>().ScreenRect().Center()); }
    void PressAnyKey() override { TapAt({1.f, 1.f}); }

private:
    static constexpr int leftThumb = 0;
    static constexpr int rightThumb = 1;

    /// Puts a finger on the stick, and returns where it has to go for a full push.
    static std::optional<Vec2> Grab(Control which, int finger, Vec2 direction) {
        for (OnScreenStick* stick : Shown<OnScreenStick>()) {
            if (stick->Drives() != which) continue;
            const Vec2 center = stick->Host().Require<UiRect>().ScreenRect().Center();
            Input::Inject(PointerEvent{finger, PointerPhase::Down, center});
            return center + direction * (stick->range * Canvas::Scale());
        }
        return std::nullopt;
    }

    void TapAt(Vec2 point) {
        Input::Inject(PointerEvent{rightThumb, PointerPhase::Down, point});
        InNextFrame(PointerEvent{rightThumb, PointerPhase::Up, point});
    }

    std::optional<Vec2> thumb;
};

}  // namespace

std::unique_ptr<Hands> Hands::For(DeviceChoice device) {
    if (device == DeviceChoice::Gamepad) return std::make_unique<GamepadHands>();
    if (device == DeviceChoice::Touch) return std::make_unique<TouchHands>();
    return std::make_unique<KeyboardHands>();
}

void Hands::BeginFrame() {
    for (const InputEvent& event : std::exchange(nextFrame, {})) Input::Inject(event);
}

void Hands::Tap(Control button) {
    Input::Inject(ControlEvent::Down(button));
    InNextFrame(ControlEvent::Up(button));
}

}  // namespace sim
