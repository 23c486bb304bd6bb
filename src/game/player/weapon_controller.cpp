/*
 * Equips the player by clearing the mounted attacks and instantiating the first template whose
 * weapon has the wanted type. The outcome is written back to the run, so later damage formulas
 * read the weapon that is really mounted.
 */
#include "game/player/weapon_controller.hpp"

#include "game/combat/attack.hpp"
#include "game/player/character_switcher.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void WeaponController::Prepare() {
    const Weapon* selected = GameSettings::Instance().selectedWeapon;
    if (selected && Scene::ActiveName() != "Tutorial") ChooseWeapon(*selected);
}

void WeaponController::ChooseWeapon(const Weapon& weapon) {
    // Inactive attacks are removed too, and at once, so old and new never share the mount.
    for (const Attack* attack : Host().GetAllInChildren<Attack>(Include::Inactive)) DestroyImmediate(attack->Host());

    GameSettings& run = GameSettings::Instance();
    for (const Template& attackTemplate : weaponTemplates) {
        Weapon* offered = attackTemplate.Prototype().Require<Attack>().weapon;
        if (!offered || offered->weaponType != weapon.weaponType) continue;

        Instantiate(attackTemplate, Host()).Require<SpriteRenderer>().color =
            CharacterSwitcher::GetComplementaryColor(run.selectedCharacter->color);
        // The argument only supplies the type; the run records the template's own weapon.
        run.selectedWeapon = offered;
        return;
    }
}

}  // namespace game
