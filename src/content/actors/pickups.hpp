/// What lies on the ground for the player to take.
#pragma once

#include "content/prelude.hpp"

namespace content {

const Template& XpOrbTemplate();
const Template& BossXpOrbTemplate();
const Template& ItemPickupTemplate();

}  // namespace content
