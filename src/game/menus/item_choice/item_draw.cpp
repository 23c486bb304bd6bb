#include "game/menus/item_choice/item_draw.hpp"

#include "game/run/game_settings.hpp"

namespace game {
namespace {

using Items = std::vector<Ref<Item>>;

constexpr std::size_t cardsPerDeal = 3;

bool Holds(const Items& items, const Item* item) { return std::ranges::count(items, item, &Ref<Item>::Get) > 0; }

bool IsEligible(const Item& item, const Items& chosen) {
    if (item.tier->tierLevel == bossRewardTier && Holds(GameSettings::Instance().collectedItems, &item)) return false;
    return !Holds(chosen, &item);
}

/// All items of that tier, or none when not one of them is eligible.
Items Candidates(const Items& catalogue, int tier, const Items& chosen) {
    Items candidates = catalogue;
    std::erase_if(candidates, [tier](const Ref<Item>& item) { return item->tier->tierLevel != tier; });
    if (std::ranges::none_of(candidates, [&](const Ref<Item>& item) { return IsEligible(*item, chosen); })) return {};
    return candidates;
}

/// Of two tiers that are equally near, the lower stands in. None stands in for the boss reward, which is free.
Items NearestCandidates(const Items& catalogue, int tier, const Items& chosen) {
    if (tier == bossRewardTier) return Candidates(catalogue, tier, chosen);
    for (const int nearby : {tier, tier - 1, tier + 1, tier - 2, tier + 2}) {
        if (nearby < 1 || nearby >= bossRewardTier) continue;
        if (Items candidates = Candidates(catalogue, nearby, chosen); !candidates.empty()) return candidates;
    }
    return {};
}

}  // namespace

Items DrawItems(const Items& catalogue, const std::function<int()>& calculateTier) {
    Items chosen;
    while (chosen.size() < cardsPerDeal) {
        const Items candidates = NearestCandidates(catalogue, calculateTier(), chosen);
        if (candidates.empty()) break;

        const Ref<Item> pick = candidates[Random::Index(candidates.size())];
        if (IsEligible(*pick, chosen)) chosen.push_back(pick);
    }
    return chosen;
}

}  // namespace game
