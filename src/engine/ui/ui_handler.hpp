/// A component that hears of the pointer and of the selection. The pointer speaks to the frontmost rectangle under it
/// whose object has one, and to all handlers of that object. A finger enters as it comes down and leaves as it lifts.
#pragma once

#include "engine/core/vec2.hpp"
#include "engine/scene/object.hpp"

namespace engine {

/// What a notification is about. All of it is zero for the selection.
struct UiEvent {
    /// `PointerEvent::mouse`, or the number of a finger.
    int pointer = 0;
    /// In screen pixels.
    Vec2 position;
};

class UiHandler : public Component {
public:
    virtual void OnPointerEnter(const UiEvent&) {}
    virtual void OnPointerExit(const UiEvent&) {}
    virtual void OnSelect(const UiEvent&) {}
    virtual void OnDeselect(const UiEvent&) {}
    virtual void OnPointerDown(const UiEvent&) {}
    /// Goes to where the press began, as does the drag.
    virtual void OnPointerUp(const UiEvent&) {}
    virtual void OnDrag(const UiEvent&) {}
    /// After `OnPointerUp`, when the pointer is still over the object.
    virtual void OnPointerClick(const UiEvent&) {}

    /// False lets the pointer through to what lies behind.
    virtual bool TakesPointer() const { return true; }
};

}  // namespace engine
