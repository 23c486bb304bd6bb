/*
 * Runs the weapon step of the set-up: it moves the camera, puts the focus on a button once the
 * zoom completes, and passes control forward or back. The choice itself is kept in GameSettings,
 * which both the preselection and the confirmation read.
 */
#include "game/menus/set_up/weapon_selection.hpp"

#include "engine/ui/event_system.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void WeaponSelection::EnableStep() {
    if (fadeImage) StartRoutine(FadeIn());
    StartZoom(Framings::weapon, [this] { Preselect(); });
    ChoiceStage::EnableStep();
}

Routine WeaponSelection::FadeInAndPreselect() {
    if (fadeImage) co_await FadeIn();
    Preselect();
}

void WeaponSelection::Preselect() {
    const WeaponButton* button = ButtonOf(GameSettings::Instance().selectedWeapon);
    // Reached when nothing is selected yet or no altar holds the selected weapon.
    if (!button) button = ButtonOf(initialSelectedWeapon);
    if (button) EventSystem::Select(&button->Host());
}

const WeaponButton* WeaponSelection::ButtonOf(const Weapon* weapon) const {
    for (const WeaponButton* button : weaponButtons) {
        if (button->altar->weapon == weapon) return button;
    }
    return nullptr;
}

void WeaponSelection::WeaponSelectionConfirm() {
    if (GameSettings::Instance().selectedWeapon) Confirm();
}

void WeaponSelection::BackAction() {
    characterSelection->Host().SetActive(true);
    characterSelection->ActivateObjects(false);
}

}  // namespace game
