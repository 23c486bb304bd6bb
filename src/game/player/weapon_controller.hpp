/// The mount on the player that holds the one attack.
#pragma once

#include <vector>

#include "game/run/weapon.hpp"

namespace game {

class WeaponController final : public Component {
public:
    /// Replaces the attack with that of the weapon's kind, and selects its weapon. A kind without a template leaves the
    /// player unarmed.
    void ChooseWeapon(const Weapon& weapon);

    /// Equips the selected weapon, except in the tutorial, where the player takes one from the altar.
    void Prepare() override;

    /// Each has an `Attack` and a sprite renderer on its own object.
    std::vector<Template> weaponTemplates;
};

}  // namespace game
