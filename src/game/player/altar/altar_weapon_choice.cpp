/*
 * Decides once whether the altar's weapon is unlocked, by looking for its type name in the saved
 * data, and hands it over on request. Both the lift and the click handler end in ChooseWeapon,
 * which records the choice in the run before it refreshes the display and equips the player.
 */
#include "game/player/altar/altar_weapon_choice.hpp"

#include "game/actors/player_tag.hpp"
#include "game/player/weapon_controller.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/persistent_data.hpp"

namespace game {

void AltarWeaponChoice::Prepare() {
    if (std::ranges::count(PersistentDataManager::Load().unlockedWeapons, WeaponTypeName(weapon->weaponType)) > 0) {
        lockedSpriteObject->SetActive(false);
    } else {
        weaponSpriteObject->SetActive(false);
        canGetChosen = false;
    }
}

void AltarWeaponChoice::ChooseWeapon() {
    if (!canGetChosen) return;
    GameSettings::Instance().selectedWeapon = weapon;

    if (damageBar) damageBar->ChangeFill();
    if (rangeBar) rangeBar->ChangeFill();
    if (attackSpeedBar) attackSpeedBar->ChangeFill();

    const Object* player = FindPlayer();
    // Without a player or a mount the choice still stands in the run; just the equipping is
    // skipped.
    if (WeaponController* mount = player ? player->GetInChildren<WeaponController>() : nullptr) {
        mount->ChooseWeapon(*weapon);
    }

    if (weaponName) weaponName->text = weapon->title;
    if (weaponSubtitle) weaponSubtitle->text = weapon->subtitle;
    if (weaponInfo) weaponInfo->text = weapon->description;
}

}  // namespace game
