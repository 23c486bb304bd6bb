/*
 * Resets a screen's buttons and selects its first control after a short wait in real time, and
 * follows changes of the control scheme while the handler is enabled.
 */
#include "game/widgets/ui_element_selector.hpp"

#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "game/widgets/custom_button.hpp"

namespace game {

Routine UiElementSelector::SelectFirstElement(Ref<Object> transform) {
    EventSystem::Select(nullptr);
    for (CustomButton* button : transform->GetAllInChildren<CustomButton>()) button->OnDeselect({});

    co_await RealSeconds(0.25f);
    // The screen may be destroyed during the wait, so it is checked before use.
    if (!transform) co_return;
    if (Selectable* first = transform->GetInChildren<Selectable>(Include::Inactive))
        EventSystem::Select(&first->Host());
}

void PlayerInputHandler::EnableStep() {
    playerInput->controlsChanged.Subscribe(*this, &PlayerInputHandler::OnControlsChanged);
}

void PlayerInputHandler::DisableStep() {
    if (playerInput) playerInput->controlsChanged.Unsubscribe(*this);
}

}  // namespace game
