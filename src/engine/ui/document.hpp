/// The document interface: a tree of named elements that code queries and listens to. It is a thin layer over the
/// canvas: an element is a component beside a rectangle, and a document's source is a template.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/ui_handler.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

/// Repeats an action in real time, while its element is displayed.
class ScheduledTask : public Component {
public:
    ScheduledTask(std::function<void()> action, float intervalSeconds)
        : action(std::move(action)), interval(intervalSeconds) {}

    void Pause() { SetEnabled(false); }
    void Resume() { SetEnabled(true); }

private:
    void FrameStep() override;

    std::function<void()> action;
    float interval;
    double due = 0.0;
};

enum class PickingMode { Position, Ignore };

/// Panel coordinates are canvas units from the top left of the screen, y down.
class Element : public UiHandler {
public:
    /// This element or the first below it of that name, displayed or not; none when there is no such element.
    Element* Query(std::string_view name);
    /// This element and all below it, depth first.
    std::vector<Element*> Descendants() const;

    /// A new last child, built from a template that gives its object a rectangle.
    Element& Add(const Template& source);
    /// Plain, empty children that fit their content. A box is a column.
    Element& AddBox(Symbol name);
    Element& AddLabel(Symbol name, std::string text);
    Element& AddButton(Symbol name, std::string text);
    /// Removes all children.
    void Clear();

    /// The first text on the element or below it.
    const std::string& GetText() const;
    void SetText(std::string text);
    bool IsDisplayed() const { return Host().ActiveSelf(); }
    void SetDisplayed(bool displayed) { Host().SetActive(displayed); }
    /// Takes the element out of its parent's layout and puts its top left corner there.
    void SetAbsolutePosition(float left, float top);
    /// In panel coordinates: `min` is the top left corner.
    Rect PanelBounds() const;
    bool IsAttached() const { return !Host().IsDoomed(); }
    /// Makes it the selected object.
    void Focus();
    ScheduledTask& Schedule(std::function<void()> action, int intervalMilliseconds);

    /// Of an element that has a `Button`.
    Event<>& Clicked() const;
    /// With the pointer's place in panel coordinates. They are also raised on every element above.
    Event<Vec2> pointerEnter, pointerLeave, pointerDown, pointerUp;
    /// The element leaves its panel.
    Event<> detached;

    std::string tooltip;
    bool focusable = false;
    PickingMode pickingMode = PickingMode::Position;

    void OnPointerEnter(const UiEvent& event) override { Bubble(&Element::pointerEnter, event); }
    void OnPointerExit(const UiEvent& event) override { Bubble(&Element::pointerLeave, event); }
    void OnPointerDown(const UiEvent& event) override { Bubble(&Element::pointerDown, event); }
    void OnPointerUp(const UiEvent& event) override { Bubble(&Element::pointerUp, event); }
    bool TakesPointer() const override { return pickingMode != PickingMode::Ignore; }

private:
    void OnRemoved() override { detached.Raise(); }
    void Bubble(Event<Vec2> Element::*event, const UiEvent& cause);
};

/// What the documents of one panel share.
struct PanelSettings : Asset {
    int order = 0;
};

/// Shows a tree of elements while it is enabled, on a canvas below `EventSystem::PanelHolder`.
class Document : public Component {
public:
    /// Built on first use.
    Element& Root();

    /// Fills the root, which covers the screen. May be empty.
    std::function<void(Element& root)> source;
    /// Names the canvas and gives its order. May be empty.
    Ref<PanelSettings> panelSettings;

private:
    void EnableStep() override;
    void DisableStep() override;
    void OnRemoved() override { Destroy(panel); }

    Ref<Object> panel;
    Ref<Element> root;
};

}  // namespace engine
