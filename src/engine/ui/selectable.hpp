/// The controls of a menu: what can be selected, reached by direction and worked with the submit button.
#pragma once

#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/ui/ui_handler.hpp"

namespace engine {

class Selectable : public UiHandler {
public:
    /// Only once the control has been painted whole: not in the frame in which it appears, for the press that opened
    /// the screen was not meant for it, nor while it is still fading in.
    bool AcceptsPress();
    bool CanBeReached() const { return IsRunning() && interactable && navigable && !Host().IsDoomed(); }

    /// The nearest control of the same canvas along one of the four axes, or none.
    Selectable* Neighbour(Vec2 direction);

    virtual void OnSubmit() {}
    /// True when the control has a use for that direction itself, so that the selection stays.
    virtual bool OnMove(Vec2 /*direction*/) { return false; }

    void OnPointerDown(const UiEvent& event) override;
    void OnPointerClick(const UiEvent& event) override;

    bool interactable = true;
    /// False for a control that only the pointer works, and that never takes the selection.
    bool navigable = true;

protected:
    void EnableStep() override;
    void DisableStep() override;
    /// Whether the pointer's last press on this control counted.
    bool IsPressed() const { return pressed; }

private:
    std::uint64_t appearedInFrame = 0;
    bool pressed = false;
};

class Button : public Selectable {
public:
    /// Raises `onClick`, as a press would.
    void Click() { onClick.Raise(); }
    void OnSubmit() override { Click(); }

    Event<> onClick;
};

class Toggle : public Selectable {
public:
    bool IsOn() const { return on; }
    /// Raises `onValueChanged` when it is a change.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value) { on = value; }
    void OnSubmit() override { SetOn(!on); }

    Event<bool> onValueChanged;

private:
    bool on = false;
};

}  // namespace engine
