/// The screens of the run set-up, each a canvas that starts hidden. They are not yet chained to one another.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/set_up/difficulty_selection.hpp"

namespace content {

CharacterSelection& AddCharacterStage(Scene& scene, CameraRig& camera, CharacterSwitcher& hero);
/// The altars are children of its canvas, and come and go with it.
WeaponSelection& AddWeaponStage(Scene& scene, CameraRig& camera);
DifficultySelection& AddDifficultyStage(Scene& scene, CameraRig& camera);

}  // namespace content
