/*
 * Turns drags and sideways moves into a clamped value and announces it twice: at each change, and
 * when the changes come to rest. `SetValue` marks the slider unsettled, and `FrameStep` raises
 * `onSettled` in the first frame with neither a drag nor a held navigate or steer action. Enabling
 * drops both marks, so an interrupted run is not announced later.
 */
#include "engine/ui/slider.hpp"

#include "engine/input/input.hpp"
#include "engine/input/ui_actions.hpp"

namespace engine {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping: pushing a full slider to 1.05 leaves it at 1 and raises nothing.
    if (value == before) return;
    unsettled = true;
    onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    if (fill) fill->SetFillAmount(value);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = value;
}

bool Slider::OnMove(Vec2 direction) {
    // A sideways move is claimed even at either end, so the selection stays. With a step of 0.05,
    // moving right from 0.52 rounds 10.4 to 10 and lands on 0.55.
    if (direction.x == 0.f) return false;
    // Landing on whole steps keeps rounding errors from piling up.
    SetValue((std::round(value / step) + direction.x) * step);
    return true;
}

void Slider::OnPointerDown(const UiEvent& event) {
    constexpr float grip = 0.1f;
    Selectable::OnPointerDown(event);
    const float fraction = FractionAt(event.position);
    // Up to a tenth of the track's length beyond either end still grabs it.
    dragging = IsPressed() && fraction >= -grip && fraction <= 1.f + grip;
    OnDrag(event);
}

void Slider::OnDrag(const UiEvent& event) {
    if (dragging) SetValue(std::round(FractionAt(event.position) / step) * step);
}

void Slider::EnableStep() {
    Selectable::EnableStep();
    dragging = unsettled = false;
}

void Slider::FrameStep() {
    if (!unsettled || dragging) return;
    if (Input::Action(UiAction::navigate).IsPressed() || Input::Action(UiAction::steer).IsPressed()) return;
    unsettled = false;
    onSettled.Raise();
}

float Slider::FractionAt(Vec2 screen) const {
    return (track->ScreenToLocal(screen).x - track->LocalRect().min.x) / track->LocalRect().Size().x;
}

}  // namespace engine
