/*
 * Builds interface panels out of elements, each a component on an object with a rectangle, and
 * keeps a document's panel in step with the document. `Root` creates the panel on first use and
 * fills it from `source`; enabling and disabling then only switch it on and off. Positions handed
 * out count from the top left corner in canvas units, while the screen's count upwards.
 */
#include "engine/ui/document.hpp"

#include <stdexcept>

#include "engine/os/screen.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

Vec2 ScreenToPanel(Vec2 screen) { return Vec2{screen.x, Screen::Size().y - screen.y} / Canvas::Scale(); }

Text& TextOf(const Object& object) {
    Text* text = object.GetInChildren<Text>(Include::Inactive);
    if (!text) throw std::logic_error("The element \"" + object.Name() + "\" has no text");
    return *text;
}

UiRect& AddFitted(Object& parent, Symbol name) {
    UiRect& rect = AddRect(parent, name, Placement::Sized({}));
    rect.fitWidth = rect.fitHeight = true;
    return rect;
}

}  // namespace

void ScheduledTask::FrameStep() {
    if (!Time::HasReachedReal(due)) return;
    // The next run counts from now, so runs missed in a long frame are not made up for.
    due = Time::PreciseRealNow() + interval;
    action();
}

Element* Element::Query(std::string_view name) {
    for (Element* element : Descendants()) {
        if (element->Host().Name() == name) return element;
    }
    return nullptr;
}

std::vector<Element*> Element::Descendants() const { return Host().GetAllInChildren<Element>(Include::Inactive); }

Element& Element::Add(const Template& source) {
    Object& child = Instantiate(source, Host());
    Element* element = child.Get<Element>();
    // A template without an element of its own gets one, so that the caller can always go on with
    // the result.
    return element ? *element : child.Add<Element>();
}

Element& Element::AddBox(Symbol name) {
    UiRect& box = AddFitted(Host(), name);
    box.layout = Layout::Column(6.f, Anchor::topLeft);
    return box.Host().Add<Element>();
}

Element& Element::AddLabel(Symbol name, std::string text) {
    Object& label = AddFitted(Host(), name).Host();
    label.Add<Text>(std::move(text), TextStyle{}, Anchor::left);
    return label.Add<Element>();
}

Element& Element::AddButton(Symbol name, std::string text) {
    Element& button = AddBox(name);
    button.focusable = true;
    button.Host().Require<UiRect>().layout.padding = Padding::Sides(14.f, 6.f);
    button.Host().Add<Image>(Sprite{}, Color::Black().WithAlpha(0.6f));
    button.Host().Add<Button>();
    // The label lies in front of the button and would otherwise be picked in its place.
    button.AddLabel("Text", std::move(text)).pickingMode = PickingMode::Ignore;
    return button;
}

// Destroying at once also takes the child out of the list, without which the loop would meet the
// same child for ever.
void Element::Clear() {
    while (Object* child = Host().Children().First()) DestroyImmediate(child);
}

const std::string& Element::GetText() const { return TextOf(Host()).text; }

void Element::SetText(std::string text) { TextOf(Host()).text = std::move(text); }

void Element::SetAbsolutePosition(float left, float top) {
    UiRect& rect = Host().Require<UiRect>();
    rect.ignoreLayout = true;
    rect.anchorMin = rect.anchorMax = rect.pivot = Anchor::topLeft;
    // `top` counts downwards and anchored positions count upwards, hence the sign.
    rect.anchoredPosition = {left, -top};
}

Rect Element::PanelBounds() const {
    const Rect screen = Host().Require<UiRect>().ScreenRect();
    // The flip swaps top and bottom, so the upper left screen corner becomes the minimum. At a
    // scale of 1 and a height of 1080, a top edge at 1000 becomes 80.
    return {ScreenToPanel({screen.min.x, screen.max.y}), ScreenToPanel({screen.max.x, screen.min.y})};
}

void Element::Focus() { EventSystem::Select(&Host()); }

ScheduledTask& Element::Schedule(std::function<void()> action, int intervalMilliseconds) {
    return Host().Add<ScheduledTask>(std::move(action), static_cast<float>(intervalMilliseconds) / 1000.f);
}

Event<>& Element::Clicked() const { return Host().Require<Button>().onClick; }

void Element::Bubble(Event<Vec2> Element::*event, const UiEvent& cause) {
    for (Ref<Element> element = this; element;) {
        Object* parent = element->Host().Parent();
        // Looked up before the event is raised, because a handler may destroy this element. If it
        // destroys the one above, the reference turns empty and the climb ends, as it does at a
        // parent without an element.
        const Ref<Element> above = parent ? parent->Get<Element>() : nullptr;
        ((*element).*event).Raise(ScreenToPanel(cause.position));
        element = above;
    }
}

Element& Document::Root() {
    if (root) return *root;

    Object* holder = EventSystem::PanelHolder();
    if (!holder) holder = &Object::Create(EventSystem::panelHolderName);
    panel = holder->AddChild(panelSettings ? panelSettings->name : Host().Name());
    panel->Add<Canvas>(panelSettings ? panelSettings->order : 0);

    UiRect& rect = AddRect(*panel, "Root");
    rect.layout = Layout::Column(6.f, Anchor::topLeft);
    // Set before `source` runs, so that a call to `Root` from there gets this element and does not
    // build a second panel.
    root = rect.Host().Add<Element>();
    root->pickingMode = PickingMode::Ignore;
    if (source) source(*root);
    // `Root` may be asked for while the document is disabled or inactive, and the panel must then
    // stay hidden.
    panel->SetActive(Enabled() && Host().IsActive());
    return *root;
}

void Document::EnableStep() {
    Root();
    panel->SetActive(true);
}

void Document::DisableStep() {
    // A document that was never shown or asked for its root has no panel yet.
    if (panel) panel->SetActive(false);
}

}  // namespace engine
