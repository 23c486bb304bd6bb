/// The first selection and the keyboard focus of screens that are documents.
#pragma once

#include "engine/ui/document.hpp"
#include "game/prelude.hpp"

namespace game {

/// Selects the panel of those settings. Where there is none, the selection stays.
class EventSystemSelectionInitializer : public Component {
public:
    Ref<PanelSettings> panelSettings;

private:
    void Prepare() override;
};

class FocusElementsHelper {
public:
    /// Waits one frame first.
    static Routine Focus(Ref<Element> target);
    /// Among the element and all below it; none when nothing there can take the focus.
    static Element* FindFirstFocusableElement(const Element& element);
};

}  // namespace game
