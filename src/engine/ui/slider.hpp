/// A value from 0 to 1, set in whole steps by dragging or by left and right.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Slider : public Selectable {
public:
    float Value() const { return value; }
    /// Raises `onValueChanged` when it is a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    bool OnMove(Vec2 direction) override;
    void OnPointerDown(const UiEvent& event) override;
    void OnDrag(const UiEvent& event) override;
    void OnPointerUp(const UiEvent&) override { dragging = false; }

    Event<float> onValueChanged;
    /// Once after a run of changes, when the player has let go: the place for work that is too slow for every step.
    Event<> onSettled;
    /// What the pointer is measured against. A press well beside it, on the control's label, only selects.
    Ref<UiRect> track;
    /// Both may be empty. The handle is a child of the track.
    Ref<Image> fill;
    Ref<UiRect> handle;
    float step = 0.05f;

private:
    void EnableStep() override;
    void FrameStep() override;
    float FractionAt(Vec2 screen) const;

    float value = 0.f;
    bool dragging = false;
    bool unsettled = false;
};

}  // namespace engine
