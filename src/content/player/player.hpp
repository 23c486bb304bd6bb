/// The player and the pools that their attacks draw on.
#pragma once

#include "content/prelude.hpp"
#include "game/player/character_switcher.hpp"

namespace content {

/// The object "Character", at the origin; it goes after the scene's services. The scene wires its
/// `CharacterHealth::healthBar` and `Movement::staminaBar`.
Object& AddPlayer(Scene& scene);

/// The same figure for the menu, where it changes character and weapon but neither moves nor gets hurt.
CharacterSwitcher& AddMenuHero(Scene& scene);

/// For every scene in which the player can meet an enemy.
void AddCombatPools(Scene& scene);

}  // namespace content
