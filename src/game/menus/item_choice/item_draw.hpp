/// Which items a deal offers.
#pragma once

#include "game/run/item.hpp"

namespace game {

/// Items of this tier cost no item point, and each can be had only once.
inline constexpr int bossRewardTier = 4;

/// Three different items, with the tier drawn anew for every attempt. A tier from 1 to 3 that has nothing left to
/// offer gives way to the nearest of those that has. Fewer than three when the catalogue runs out.
std::vector<Ref<Item>> DrawItems(const std::vector<Ref<Item>>& catalogue, const std::function<int()>& calculateTier);

}  // namespace game
