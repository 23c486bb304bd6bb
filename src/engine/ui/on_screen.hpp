/// Sticks and buttons on the screen. Fingers work them, and input actions hear them like those of a gamepad.
#pragma once

#include <optional>

#include "engine/input/control.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_handler.hpp"

namespace engine {

class OnScreenButton : public UiHandler {
public:
    explicit OnScreenButton(Control control) : control(control) {}

    void OnPointerDown(const UiEvent&) override { SetDown(true); }
    void OnPointerUp(const UiEvent&) override { SetDown(false); }

private:
    void DisableStep() override { SetDown(false); }
    void SetDown(bool isDown);

    Control control;
    bool down = false;
};

/// Its own rectangle takes the touch; the push is measured from where the finger came down.
class OnScreenStick : public UiHandler {
public:
    explicit OnScreenStick(Control control) : control(control) {}

    Control Drives() const { return control; }

    void OnPointerDown(const UiEvent& event) override;
    void OnDrag(const UiEvent& event) override;
    void OnPointerUp(const UiEvent& event) override;
    /// Back to the centre, whichever finger holds it. That finger has to come down anew.
    virtual void Release();

    /// Follows the push. May be empty.
    Ref<UiRect> knob;
    /// The canvas units of a full push.
    float range = 100.f;
    bool interactable = true;

protected:
    void DisableStep() override { Release(); }
    bool IsHeld() const { return finger.has_value(); }

private:
    void Push(Vec2 value);

    Control control;
    std::optional<int> finger;
    Vec2 origin;
};

/// A stick whose base jumps under the finger, anywhere in its rectangle, and goes home when it is let go.
class OnScreenJoystick : public OnScreenStick {
public:
    using OnScreenStick::OnScreenStick;

    void OnPointerDown(const UiEvent& event) override;
    void Release() override;
    /// Puts the base back at its home.
    void UpdatePositioning();
    Canvas& ParentCanvas() const;

    /// The parent of the knob.
    Ref<UiRect> base;
    /// The base's anchored position at rest.
    Vec2 home;
};

}  // namespace engine
