/*
 * Waits on the start screen for a fresh press, then plays the click, slides the title and prompt
 * to their end positions and shows the menu's buttons. ShowMenu clears the static
 * showStartMessage, so a later enabling skips the wait and goes there directly.
 */
#include "game/menus/main_menu/start_screen_key_press.hpp"

#include "engine/input/input.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/platform_checker.hpp"
#include "game/widgets/slide_in_ui.hpp"

namespace game {
namespace {

constexpr float slideSeconds = 1.f;

// A pad button counts for as long as it is held, the other inputs only in the frame they go down.
// One pad press can thus be seen over many frames.
bool AnyPress() {
    const DeviceState& devices = Input::Devices();
    return devices.AnyKeyWentDown() || devices.WentDown(Control::MouseLeft) || devices.WentDown(Control::MouseRight) ||
           devices.AnyPadButtonIsDown() || devices.WentDown(Control::TouchPress);
}

}  // namespace

void StartScreenKeyPress::EnableStep() {
    earlierPressLasts = AnyPress();
    if (!showStartMessage) ShowMenu();
}

void StartScreenKeyPress::Prepare() {
    startMessage->text =
        PlatformChecker::isMobileDevice() ? "Press anywhere to start the game" : "Press any key to start the game";
}

void StartScreenKeyPress::FrameStep() {
    if (!showStartMessage) return;
    if (!AnyPress()) {
        // One frame without a press is needed before the next one counts, but only if a press was
        // already there on enabling.
        earlierPressLasts = false;
    } else if (!earlierPressLasts) {
        ShowMenu();
    }
}

void StartScreenKeyPress::ShowMenu() {
    showStartMessage = false;
    AudioManager::Instance->Play(Sound::OnClick);
    SlideInUI::Slide(gameTitle->anchoredPosition, gameTitleEndPosition, *gameTitle, slideSeconds);
    SlideInUI::Slide(startText->anchoredPosition, startTextEndPosition, *startText, slideSeconds);
    mainMenuButtons->SetActive(true);
}

}  // namespace game
