/// The weapon that an altar offers, and what happens when it is taken.
#pragma once

#include "engine/ui/text.hpp"
#include "game/actors/comparison_bars.hpp"

namespace game {

class AltarWeaponChoice : public Component {
public:
    /// Selects, equips and shows the weapon. A locked altar does nothing.
    void ChooseWeapon();

    Ref<Weapon> weapon;
    /// The texts and the bars are empty in a scene that does not show them.
    Ref<Text> weaponName, weaponSubtitle, weaponInfo;
    Ref<Object> lockedSpriteObject, weaponSpriteObject;
    Ref<DamageBar> damageBar;
    Ref<RangeBar> rangeBar;
    Ref<AttackSpeedBar> attackSpeedBar;
    bool canGetChosen = true;

private:
    /// Reads the lock once; a later unlock shows when the scene is next loaded.
    void Prepare() override;
};

}  // namespace game
