/// Something the player can do ("Move", "Pause"), apart from the controls that are bound to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/vec2.hpp"
#include "engine/input/control.hpp"

namespace engine {

class DeviceState;

struct Binding {
    /// The control's own value.
    Binding(Control control) : control(control) {}
    /// A button that pushes in a direction. The directions that are held add up, to a length of at most 1.
    Binding(Control button, Vec2 direction) : control(button), direction(direction) {}

    Control control;
    std::optional<Vec2> direction;
};

/// What an action's handlers are told.
struct InputContext {
    Control control = Control::KeyOther;
    Vec2 value;
};

class InputAction : public Tracked {
public:
    InputAction(std::string name, std::vector<Binding> bindings);

    /// Raised when the action leaves its rest: a button goes down, a stick is pushed.
    Event<const InputContext&> started;
    /// Raised right after `started`, and again at every change of a held direction or a position.
    Event<const InputContext&> performed;

    const std::string& Name() const { return name; }

    /// The strongest of the bound controls, or the position of the pointer that was used last. Zero while disabled.
    Vec2 Value() const { return enabled ? value : Vec2{}; }
    bool IsPressed() const { return Value() != Vec2{}; }
    /// Whether any bound button is down or stick pushed at least `threshold`, even where their pushes cancel out.
    bool AnyControlHeld(const DeviceState& devices, float threshold) const;
    /// Whether it started in this frame, even if it is at rest again.
    bool StartedThisFrame() const { return enabled && startedThisFrame; }

    /// The control that last drove the action; it stays when the control comes to rest.
    std::optional<Control> ActiveControl() const { return activeControl; }

    bool IsEnabled() const { return enabled; }
    void Enable() { enabled = true; }
    /// Lasts until `Enable` or the next scene.
    void Disable() { enabled = false; }

private:
    friend class Input;

    bool Answers(Control control) const;
    Vec2 StrongestPush(const DeviceState& devices) const;
    /// Takes the new value of `changed` and raises the events.
    void Follow(Control changed, const DeviceState& devices);

    std::string name;
    std::vector<Binding> bindings;
    Vec2 value;
    std::optional<Control> activeControl;
    bool enabled = true;
    bool startedThisFrame = false;
};

}  // namespace engine
