/*
 * Works out an action's value from its bound controls and raises its events. Input calls Follow
 * after it has stored a changed control, and Follow weighs all bindings afresh, so letting go of
 * one key leaves the others in force.
 */
#include "engine/input/input_action.hpp"

#include <algorithm>

#include "engine/input/device_state.hpp"

namespace engine {

InputAction::InputAction(std::string name, std::vector<Binding> bindings)
    : name(std::move(name)), bindings(std::move(bindings)) {}

bool InputAction::Answers(Control control) const {
    return std::ranges::find(bindings, control, &Binding::control) != bindings.end();
}

// Looks at each binding by itself. The threshold must be above 0, or a stick at rest would count.
bool InputAction::AnyControlHeld(const DeviceState& devices, float threshold) const {
    return enabled && std::ranges::any_of(bindings, [&](const Binding& binding) {
               if (binding.direction) return devices.IsDown(binding.control);
               return !IsPosition(binding.control) && devices.Value(binding.control).Length() >= threshold;
           });
}

Vec2 InputAction::StrongestPush(const DeviceState& devices) const {
    Vec2 strongest, lowest, highest;
    for (const auto& [control, direction] : bindings) {
        if (!direction) {
            const Vec2 push = IsPosition(control) ? Vec2{} : devices.Value(control);
            if (push.Length() > strongest.Length()) strongest = push;
        } else if (devices.IsDown(control)) {
            // Two keys for the same direction count once.
            lowest = {std::min(lowest.x, direction->x), std::min(lowest.y, direction->y)};
            highest = {std::max(highest.x, direction->x), std::max(highest.y, direction->y)};
        }
    }
    // Up and right give (1, 1), shortened to about (0.71, 0.71); left and right give -1 + 1 = 0.
    const Vec2 held = (lowest + highest).Normalized();
    return held.Length() > strongest.Length() ? held : strongest;
}

void InputAction::Follow(Control changed, const DeviceState& devices) {
    const Vec2 before = value;
    const Vec2 push = StrongestPush(devices);
    if (IsPosition(changed) && push != Vec2{}) return;  // A nudged mouse does not take the aim from a held stick.

    value = IsPosition(changed) ? devices.Value(changed) : push;
    // Value and control are tracked even while disabled. A key held across Enable therefore counts
    // as pressed at once, but `started` waits until the action has been at rest.
    activeControl = changed;
    if (!enabled || value == before || value == Vec2{}) return;

    const InputContext context{changed, value};
    if (before == Vec2{}) {
        startedThisFrame = true;
        started.Raise(context);
    }
    // Asked again, because a handler of `started` may have disabled the action.
    if (enabled) performed.Raise(context);
}

}  // namespace engine
