/// How everything else recognises the player, who may be gone at any moment.
#pragma once

#include "game/prelude.hpp"

namespace game {

inline const Symbol playerTag{"Player"};

inline bool IsPlayer(const Object& object) { return object.Tag() == playerTag; }
inline Object* FindPlayer() { return FindWithTag(playerTag); }

}  // namespace game
