/// Turns device events into device state, actions and the control scheme, at the start of every frame.
/// The `App` owns the one instance; game code uses the static functions.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/device_state.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/input_event.hpp"
#include "engine/scene/loop.hpp"

namespace engine {

namespace ControlScheme {
inline constexpr std::string_view keyboardAndMouse = "Keyboard&Mouse";
inline constexpr std::string_view gamepad = "Gamepad";
inline constexpr std::string_view touch = "Touch";
}  // namespace ControlScheme

class Input : public System {
public:
    Input();
    ~Input() override;

    /// Actions that share a control hear it in the order in which they were defined.
    static InputAction& DefineAction(std::string name, std::vector<Binding> bindings);
    /// Throws when there is no such action. An action lives as long as the App.
    static InputAction& Action(std::string_view name);
    static InputAction* FindAction(std::string_view name);

    static const DeviceState& Devices();
    /// What the mouse (with its left button) and every finger did in this frame, in order.
    static std::span<const PointerEvent> PointerEvents();

    /// One of `ControlScheme`, after the device that was used last; empty before the first input.
    static std::string_view Scheme();
    static Event<>& SchemeChanged();

    /// Queues an event for the start of the next frame.
    static void Inject(const InputEvent& event);

    /// For on-screen controls: takes effect at once, and leaves the control scheme alone.
    static void SetOnScreenStick(Control stick, Vec2 value);
    static void SetOnScreenButton(Control button, bool down);

    void BeginFrame() override;
    void BeginScene() override;

private:
    void Apply(const ControlEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const DeviceEvent& event);
    void SetControl(Control control, Vec2 value);
    void NoteUse(Device device);

    std::vector<std::unique_ptr<InputAction>> actions;
    std::vector<InputEvent> queue;
    DeviceState devices;
    std::vector<PointerEvent> pointerEvents;
    std::optional<int> primaryFinger;
    std::string_view scheme;
    Event<> schemeChanged;
};

}  // namespace engine
