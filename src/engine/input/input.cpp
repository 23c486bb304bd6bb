/*
 * Collects injected events and turns them into state once a frame. BeginFrame drops what belonged
 * to the last frame, then hands each queued event to the Apply for its type. Every new control
 * value goes through SetControl, which stores it and lets the bound actions follow, so handlers
 * run on the spot. The static functions reach the same object through `instance`, so an Input must
 * exist before they are called.
 */
#include "engine/input/input.hpp"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Input* instance = nullptr;

Input& Current() {
    if (!instance) throw std::logic_error("Input is used while no App exists");
    return *instance;
}

std::string_view SchemeOf(Device device) {
    switch (device) {
        case Device::Keyboard:
        case Device::Mouse: return ControlScheme::keyboardAndMouse;
        case Device::Gamepad: return ControlScheme::gamepad;
        default: return ControlScheme::touch;
    }
}

}  // namespace

Input::Input() { instance = this; }
Input::~Input() { instance = nullptr; }

InputAction& Input::DefineAction(std::string name, std::vector<Binding> bindings) {
    if (FindAction(name)) throw std::logic_error("The input action \"" + name + "\" is defined twice");
    // Held by pointer, so the returned reference stays valid when the vector grows.
    return *Current().actions.emplace_back(std::make_unique<InputAction>(std::move(name), std::move(bindings)));
}

InputAction& Input::Action(std::string_view name) {
    if (InputAction* action = FindAction(name)) return *action;
    throw std::logic_error("There is no input action \"" + std::string(name) + "\"");
}

InputAction* Input::FindAction(std::string_view name) {
    for (const auto& action : Current().actions) {
        if (action->Name() == name) return action.get();
    }
    return nullptr;
}

const DeviceState& Input::Devices() { return Current().devices; }
std::span<const PointerEvent> Input::PointerEvents() { return Current().pointerEvents; }
std::string_view Input::Scheme() { return Current().scheme; }
Event<>& Input::SchemeChanged() { return Current().schemeChanged; }
void Input::Inject(const InputEvent& event) { Current().queue.push_back(event); }

void Input::SetOnScreenStick(Control stick, Vec2 value) { Current().SetControl(stick, value); }
void Input::SetOnScreenButton(Control button, bool down) { Current().SetControl(button, {down ? 1.f : 0.f, 0.f}); }

void Input::BeginFrame() {
    devices.BeginFrame();
    pointerEvents.clear();
    for (const auto& action : actions) action->startedThisFrame = false;

    // One by one, so that a press and its release within a single frame are both heard.
    for (const InputEvent& event : std::exchange(queue, {})) {
        std::visit([this](const auto& each) { Apply(each); }, event);
    }
}

void Input::BeginScene() {
    // Let go before the actions are enabled, so one that was disabled raises nothing on account of
    // this release.
    Apply(DeviceEvent{Device::OnScreen, false});
    for (const auto& action : actions) action->Enable();
}

void Input::Apply(const ControlEvent& event) {
    const auto [control, value] = event;
    const Vec2 mouse = devices.Value(Control::MousePosition);
    // A window that comes back under a mouse at rest says where it is, and a mouse that has not moved does nothing.
    if (control == Control::MousePosition && value == mouse && devices.IsPresent(Device::Mouse)) return;
    // A release comes as zero and is no use: letting go of a key after picking up the gamepad
    // keeps the gamepad scheme.
    if (value != Vec2{}) NoteUse(DeviceOf(control));

    if (control == Control::MousePosition) {
        pointerEvents.push_back({PointerEvent::mouse, PointerPhase::Move, value});
    } else if (control == Control::MouseLeft) {
        pointerEvents.push_back({PointerEvent::mouse, value.x > 0.f ? PointerPhase::Down : PointerPhase::Up, mouse});
        SetControl(Control::MousePosition, mouse);  // A click points, too.
    }
    SetControl(control, value);
}

void Input::Apply(const PointerEvent& event) {
    NoteUse(Device::Touchscreen);
    pointerEvents.push_back(event);

    if (event.phase == PointerPhase::Down && !primaryFinger) primaryFinger = event.pointer;
    // Only the first finger down drives the touch controls. If fingers 0 and 1 are down and 0
    // lifts, `primaryFinger` is empty and equals no number, so 1 still shows in `pointerEvents`
    // but moves nothing here until some finger comes down anew.
    if (event.pointer != primaryFinger) return;

    // Position before press, so that a handler of the press reads where the finger is now.
    SetControl(Control::TouchPosition, event.position);
    if (event.phase == PointerPhase::Down) SetControl(Control::TouchPress, {1.f, 0.f});
    if (event.phase == PointerPhase::Up) {
        primaryFinger.reset();
        SetControl(Control::TouchPress, {});
    }
}

void Input::Apply(const DeviceEvent& event) {
    devices.SetPresent(event.device, event.present);
    if (event.present) return;

    for (std::size_t i = 0; i < controlCount; ++i) {
        const auto control = static_cast<Control>(i);
        // A position is not held, so it keeps its last value when its device goes.
        const bool held = !IsPosition(control) && devices.Value(control) != Vec2{};
        if (held && DeviceOf(control) == event.device) SetControl(control, {});
    }
}

void Input::SetControl(Control control, Vec2 value) {
    devices.Set(control, value);
    // By index, since a handler may define another action, and a growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]->Answers(control)) actions[i]->Follow(control, devices);
    }
}

void Input::NoteUse(Device device) {
    devices.SetPresent(device, true);
    // The new scheme is stored before the event is raised, so handlers already read it from
    // Scheme. Going from keyboard to mouse raises nothing, as both share one.
    if (std::exchange(scheme, SchemeOf(device)) != SchemeOf(device)) schemeChanged.Raise();
}

}  // namespace engine
