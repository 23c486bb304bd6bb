/// The weapon definitions of weapons.json, one for each kind.
#pragma once

#include "content/prelude.hpp"
#include "game/run/weapon.hpp"

namespace content {

void LoadWeapons();
Weapon& WeaponOf(WeaponType type);
/// In the order of the file.
std::vector<Weapon*> AllWeapons();

}  // namespace content
