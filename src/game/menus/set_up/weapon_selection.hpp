/// The second stage of the run set-up, and its buttons, which lie unseen over the altars.
#pragma once

#include "game/menus/set_up/character_selection.hpp"
#include "game/player/altar/altar_weapon_choice.hpp"

namespace game {

class WeaponButton;

class WeaponSelection : public ChoiceStage {
public:
    /// Does nothing while no weapon is selected.
    void WeaponSelectionConfirm();
    void BackAction() override;
    Routine FadeInAndPreselect();

    Ref<CharacterSelection> characterSelection;
    std::vector<Ref<WeaponButton>> weaponButtons;
    /// Preselected when no altar offers the selected weapon.
    Ref<Weapon> initialSelectedWeapon;

private:
    void EnableStep() override;
    void Preselect();
    const WeaponButton* ButtonOf(const Weapon* weapon) const;
};

class WeaponButton : public SetUpButton {
public:
    /// These two may be empty.
    Ref<Object> indicator;
    Ref<Object> weaponAltar;
    Ref<AltarWeaponChoice> altar;
    Ref<WeaponSelection> weaponSelection;

private:
    void SetIndicators(bool active) override { SetAllActive({indicator}, active); }
    void SetScale(float scale) override { SetWeaponAltarScale(scale); }
    void Preview() override { altar->ChooseWeapon(); }
    void ConfirmStage() override { weaponSelection->WeaponSelectionConfirm(); }

    void SetWeaponAltarScale(float scale) { Swell(weaponAltar, scale); }
};

}  // namespace game
