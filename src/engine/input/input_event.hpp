/// One thing that happened on a device. Real devices, tests and the autopilot all speak in these.
#pragma once

#include <variant>

#include "engine/core/vec2.hpp"
#include "engine/input/control.hpp"

namespace engine {

/// A key, button, stick or the mouse position has a new value.
struct ControlEvent {
    Control control;
    Vec2 value;

    static ControlEvent Down(Control button) { return {button, {1.f, 0.f}}; }
    static ControlEvent Up(Control button) { return {button, {}}; }
};

enum class PointerPhase { Down, Move, Up };

/// A finger came down, moved or left. `Input::PointerEvents` reports the mouse's left button in the same form.
struct PointerEvent {
    static constexpr int mouse = -1;

    /// `mouse`, or a finger's number from 0, which stays its own until it is lifted.
    int pointer;
    PointerPhase phase;
    Vec2 position;
};

/// A device came or went. One that goes lets go of all its controls; one that is used counts as present.
struct DeviceEvent {
    Device device;
    bool present;
};

using InputEvent = std::variant<ControlEvent, PointerEvent, DeviceEvent>;

}  // namespace engine
