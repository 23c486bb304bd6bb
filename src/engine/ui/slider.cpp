#include "engine/ui/slider.hpp"

namespace engine {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    if (fill) fill->SetFillAmount(value);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = value;
}

bool Slider::OnMove(Vec2 direction) {
    if (direction.x == 0.f) return false;
    // Landing on whole steps keeps rounding errors from piling up.
    SetValue((std::round(value / step) + direction.x) * step);
    return true;
}

void Slider::OnPointerDown(const UiEvent& event) {
    constexpr float grip = 0.1f;
    Selectable::OnPointerDown(event);
    const float fraction = FractionAt(event.position);
    dragging = IsPressed() && fraction >= -grip && fraction <= 1.f + grip;
    OnDrag(event);
}

void Slider::OnDrag(const UiEvent& event) {
    if (dragging) SetValue(std::round(FractionAt(event.position) / step) * step);
}

float Slider::FractionAt(Vec2 screen) const {
    return (track->ScreenToLocal(screen).x - track->LocalRect().min.x) / track->LocalRect().Size().x;
}

}  // namespace engine
