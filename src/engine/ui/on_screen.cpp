/*
 * Turns presses and drags into control values for `Input`: a stick follows one finger from press
 * to release, and a joystick also moves its base.
 */
#include "engine/ui/on_screen.hpp"

#include <stdexcept>

#include "engine/input/input.hpp"

namespace engine {

void OnScreenButton::SetDown(bool isDown) {
    if (std::exchange(down, isDown) != isDown) Input::SetOnScreenButton(control, isDown);
}

void OnScreenStick::OnPointerDown(const UiEvent& event) {
    if (!interactable || finger) return;
    finger = event.pointer;
    origin = event.position;
}

void OnScreenStick::OnDrag(const UiEvent& event) {
    constexpr float deadZone = 0.12f;
    if (finger != event.pointer) return;
    // The length stops at 1. With a range of 100 and a canvas scale of 1, dragging 250 gives 1,
    // and dragging 10 gives 0.1, which the dead zone drops.
    const Vec2 push = MoveTowards({}, (event.position - origin) / (range * Canvas::Scale()), 1.f);
    Push(push.Length() > deadZone ? push : Vec2{});
}

void OnScreenStick::OnPointerUp(const UiEvent& event) {
    if (finger == event.pointer) Release();
}

void OnScreenStick::Release() {
    // The finger is forgotten, so its further drags match nothing. A stick that is not held sends
    // nothing.
    if (std::exchange(finger, std::nullopt)) Push({});
}

void OnScreenStick::Push(Vec2 value) {
    if (knob) knob->anchoredPosition = value * range;
    Input::SetOnScreenStick(control, value);
}

void OnScreenJoystick::OnPointerDown(const UiEvent& event) {
    // Tested before the finger is recorded, so a second finger cannot shift the base.
    if (interactable && !IsHeld()) base->MoveToScreenPoint(event.position);
    OnScreenStick::OnPointerDown(event);
}

void OnScreenJoystick::Release() {
    OnScreenStick::Release();
    UpdatePositioning();
}

void OnScreenJoystick::UpdatePositioning() {
    if (base) base->anchoredPosition = home;
}

Canvas& OnScreenJoystick::ParentCanvas() const {
    Canvas* canvas = Host().GetInParent<Canvas>();
    if (!canvas) throw std::logic_error("The joystick \"" + Host().Name() + "\" is not on a canvas");
    return *canvas;
}

}  // namespace engine
