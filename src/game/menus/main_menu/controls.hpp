/// A panel that explains the controls.
#pragma once

#include "game/widgets/object_switch.hpp"
#include "game/widgets/ui_element_selector.hpp"

namespace game {

class Controls : public Component {
public:
    void CloseControlsMenu() { CloseScreen(Host(), gameObjectsToActivate); }

    ObjectGroup gameObjectsToActivate;

private:
    void EnableStep() override { StartRoutine(UiElementSelector::SelectFirstElement(Host())); }
};

}  // namespace game
