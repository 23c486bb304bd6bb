/*
 * Shows one tutorial card at a time and takes the on-screen sticks away while it is up, giving
 * them back on closing. The caller's close action is kept from showing to closing.
 */
#include "game/tutorial/tutorial_canvas.hpp"

#include "engine/ui/event_system.hpp"
#include "game/services/platform_checker.hpp"

namespace game {

void TutorialCanvas::ShowTutorial(const TutorialCard& tutorialCard, std::function<void()> onClose) {
    SetSticksUsable(false);
    showing = this;
    closeAction = std::move(onClose);
    text->text = PlatformChecker::isMobileDevice() ? tutorialCard.mobileText : tutorialCard.pcText;
    StartRoutine(SelectOkButton());
}

void TutorialCanvas::Close() {
    showing = nullptr;
    // Emptied before the call, so a second `Close`, even from within the action, does not run it
    // again.
    if (const auto action = std::exchange(closeAction, nullptr)) action();
    SetSticksUsable(true);
    swipeBackGround->Host().SetActive(false);
    Host().SetActive(false);
}

void TutorialCanvas::SetSticksUsable(bool usable) const {
    for (OnScreenJoystick* joystick : {joystick1, joystick2}) {
        joystick->ParentCanvas().receivesPointer = usable;
        joystick->Release();
        joystick->interactable = usable;
    }
}

// The wait keeps a button that was being pressed in the fight from closing the card unread.
Routine TutorialCanvas::SelectOkButton() const {
    // Real seconds, because the game's time is stopped while a card is up.
    co_await RealSeconds(0.5f);
    EventSystem::Select(okButton);
}

}  // namespace game
