/// What is seen where a weapon lands. Each weapon has a mark of its own.
#pragma once

#include "content/prelude.hpp"
#include "game/run/weapon.hpp"

namespace content {

Template HitEffectOf(WeaponType type);

/// Registers the flame and the sky bolt, which the rules load by path.
void LoadHitResources();

}  // namespace content
