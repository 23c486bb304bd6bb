/// Which card a player who has read the stats panel would take.
#pragma once

#include "game/run/item.hpp"

namespace sim {

/// Roughly the share by which the item would make this run's build stronger.
float CardWorth(game::Item& item);

}  // namespace sim
