/*
 * Zooms to the character on enabling and, when the zoom is done, selects the button of the
 * character already chosen. Going back zooms out before the main menu is shown and its objects
 * swapped back.
 */
#include "game/menus/set_up/character_selection.hpp"

#include "engine/ui/event_system.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void CharacterSelection::EnableStep() {
    leaving = false;
    StartZoom(Framings::character, [this] { SelectCurrentCharacter(); });
    if (fadeImage) StartRoutine(FadeIn());
    ChoiceStage::EnableStep();
}

void CharacterSelection::SelectCurrentCharacter() {
    for (const CharacterButton* button : characterButtons) {
        if (button->characterType.Get() != GameSettings::Instance().selectedCharacter.Get()) continue;
        EventSystem::Select(&button->Host());
        return;
    }
}

void CharacterSelection::BackAction() {
    // The flag is set by the first press, so a second cannot restart the zoom, and confirming is
    // barred too. Enabling clears it.
    if (std::exchange(leaving, true)) return;
    StartZoom(Framings::mainMenu, [this] {
        mainMenuButtons->Host().SetActive(true);
        mainMenuButtons->ActivateObjects(false);
    });
}

}  // namespace game
