/*
 * Stores the latest value of each control and marks the buttons that were set down.
 */
#include "engine/input/device_state.hpp"

namespace engine {

bool DeviceState::AnyKeyWentDown() const {
    for (std::size_t i = 0; i <= Index(Control::KeyOther); ++i) {
        if (wentDown[i]) return true;
    }
    return false;
}

bool DeviceState::AnyPadButtonIsDown() const {
    // Relies on the order of `Control`: the pad's buttons are contiguous and its sticks come after
    // them.
    for (std::size_t i = Index(Control::PadA); i <= Index(Control::PadRight); ++i) {
        if (wentDown[i] || IsDown(static_cast<Control>(i))) return true;
    }
    return false;
}

void DeviceState::Set(Control control, Vec2 value) {
    values[Index(control)] = value;
    // A release leaves the mark in place.
    if (IsButton(control) && IsDown(control)) wentDown.set(Index(control));
}

}  // namespace engine
