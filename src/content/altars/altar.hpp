/// A stone altar with its weapon floating over it, for the menu and the lesson alike.
#pragma once

#include "content/prelude.hpp"
#include "game/player/altar/altar_weapon_choice.hpp"

namespace content {

/// Builds into an empty object, whose origin is the middle of the altar's foot. The altar shows no texts or bars until
/// it is given some.
AltarWeaponChoice& BuildAltar(Object& altar, Weapon& weapon);

/// A column of light with a bud above it, hidden at first.
Object& AddAltarBeam(Object& altar);

}  // namespace content
