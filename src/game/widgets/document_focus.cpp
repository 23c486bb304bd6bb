/*
 * Gives screens their starting point, either by selecting a panel found by its settings' name or
 * by focusing an element one frame later.
 */
#include "game/widgets/document_focus.hpp"

#include "engine/ui/event_system.hpp"

namespace game {

void EventSystemSelectionInitializer::Prepare() {
    const Object* holder = EventSystem::PanelHolder();
    if (Object* panel = holder ? holder->Child(panelSettings->name) : nullptr) EventSystem::Select(panel);
}

Routine FocusElementsHelper::Focus(Ref<Element> target) {
    if (!target) co_return;
    co_await NextFrame();
    // The element can disappear during the frame of waiting, so it is checked again.
    if (target) target->Focus();
}

Element* FocusElementsHelper::FindFirstFocusableElement(const Element& element) {
    for (Element* candidate : element.Descendants()) {
        if (candidate->focusable && candidate->pickingMode != PickingMode::Ignore) return candidate;
    }
    return nullptr;
}

}  // namespace game
