/// No enemy appears unannounced: a hint first marks the spot of each.
#pragma once

#include "game/enemies/enemy_position.hpp"
#include "game/services/pool.hpp"

namespace game {

class EnemyDirector;

class Hint : public Component {};

using HintPool = Pool<Hint>;

/// Scatters hints within one unit of the group's point, waits, and replaces each with a pooled enemy. A director, if
/// given, counts them.
Routine SpawnAfterHints(EnemyPosition group, float seconds, Ref<EnemyDirector> director = nullptr);

}  // namespace game
