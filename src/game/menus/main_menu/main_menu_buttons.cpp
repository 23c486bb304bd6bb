/*
 * Answers the entries of the main menu. Play and ActivateObjects swap two groups of objects, and
 * the character stage calls ActivateObjects(false) to swap them back. The sub-menus go through
 * Open, which shows one object and hides the menu's own group. The outside links are handed to the
 * platform.
 */
#include "game/menus/main_menu/main_menu_buttons.hpp"

#include "engine/os/platform.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/platform_checker.hpp"
#include "game/widgets/ui_element_selector.hpp"

namespace game {

void MainMenuButtons::EnableStep() { StartRoutine(UiElementSelector::SelectFirstElement(Host())); }

void MainMenuButtons::Play() {
    AudioManager::Instance->Play(Sound::OnCharacterSelection);
    ActivateObjects(true);
}

void MainMenuButtons::ActivateObjects(bool forward) {
    SetAllActive(objectsToDeactivate, !forward);
    SetAllActive(objectsToActivate, forward);
}

void MainMenuButtons::PlayTutorial() { GameManager::Instance->StartTutorial(); }

void MainMenuButtons::OpenControls() { Open(PlatformChecker::isMobileDevice() ? *controlsMobileMenu : *controlsMenu); }

void MainMenuButtons::Open(Object& subMenu) {
    subMenu.SetActive(true);
    SetAllActive(menuObjectsToDeactivate, false);
}

void MainMenuButtons::Quit() { Platform::Quit(); }

void MainMenuButtons::OpenDiscord() { Platform::OpenAddress(links.community); }

void MainMenuButtons::OpenInstagram() { Platform::OpenAddress(links.socialMedia); }

// The id is appended directly to either address, so both must be complete up to it. An exception
// from the client's address leads to the web address instead of ending the click in an error.
void MainMenuButtons::OpenSteamWishlist() {
    try {
        Platform::StartAddressHandler(links.storeClient + steamAppId);
    } catch (const std::exception&) {
        Log::Info("Steam-Client nicht verfügbar, öffne stattdessen Web-Version...");
        Platform::OpenAddress(links.storeWeb + steamAppId);
    }
}

}  // namespace game
