/// Everything that a player can press, push or point with. Every control has a `Vec2` value: a button is (1, 0)
/// while it is down, a stick lies in the unit circle with y up, a position is in screen pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

enum class Device : std::uint8_t {
    Keyboard,
    Mouse,
    Gamepad,
    Touchscreen,
    OnScreen,  ///< Sticks and buttons that the interface draws and fingers work.
};

/// Grouped by device, in the order of `Device`.
enum class Control : std::uint8_t {
    // clang-format off
    // Keys go by their position on a US keyboard, whatever is printed on them.
    KeyW, KeyA, KeyS, KeyD, KeyQ, KeyE,
    KeyUp, KeyDown, KeyLeft, KeyRight,
    KeyEnter, KeySpace, KeyEscape, KeyAlt, KeyF5, KeyF6, KeyF7,
    KeyOther,

    MouseLeft, MouseRight, MouseMiddle, MousePosition,

    // All gamepads act as one.
    PadA, PadB, PadX, PadY, PadStart, PadSelect,
    PadLeftBumper, PadRightBumper, PadLeftTrigger, PadRightTrigger, PadLeftStickPress, PadRightStickPress,
    PadUp, PadDown, PadLeft, PadRight,
    PadLeftStick, PadRightStick,

    // The primary touch: the finger that came down on an untouched screen.
    TouchPress, TouchPosition,

    OnScreenLeftStick, OnScreenRightStick, OnScreenPause, OnScreenToggle,
    // clang-format on
};

inline constexpr std::size_t controlCount = static_cast<std::size_t>(Control::OnScreenToggle) + 1;

constexpr Device DeviceOf(Control control) {
    if (control <= Control::KeyOther) return Device::Keyboard;
    if (control <= Control::MousePosition) return Device::Mouse;
    if (control <= Control::PadRightStick) return Device::Gamepad;
    if (control <= Control::TouchPosition) return Device::Touchscreen;
    return Device::OnScreen;
}

/// Whether the control belongs to a mouse or a touch screen. On-screen controls do not.
constexpr bool IsPointer(Control control) {
    return DeviceOf(control) == Device::Mouse || DeviceOf(control) == Device::Touchscreen;
}

constexpr bool IsPosition(Control control) {
    return control == Control::MousePosition || control == Control::TouchPosition;
}

constexpr bool IsStick(Control control) {
    return control == Control::PadLeftStick || control == Control::PadRightStick ||
           control == Control::OnScreenLeftStick || control == Control::OnScreenRightStick;
}

constexpr bool IsButton(Control control) { return !IsPosition(control) && !IsStick(control); }

}  // namespace engine
