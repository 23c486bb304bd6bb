/*
 * Collects an item's non-zero deltas, writes them out as text and applies them to the stats. Both
 * the text and the activation work from the same list, so it has to be built before either.
 */
#include "game/run/item.hpp"

#include "game/run/stats_provider.hpp"

namespace game {

std::vector<StatDelta> SortedByValue(std::vector<StatDelta> deltas) {
    std::ranges::stable_sort(deltas, std::greater(), &StatDelta::value);
    return deltas;
}

void Item::UpdateDescription() {
    StatsTypeValues.clear();
    for (const Field& field : Fields()) {
        // A bool counts as 1 or 0, so a set flag passes the filter like a number.
        const float value = std::visit([this](auto member) { return static_cast<float>(this->*member); }, field.member);
        if (value != 0.f) StatsTypeValues.push_back({field.stat, value});
    }

    description.clear();
    // Sorting works on a copy, which leaves the list in its order of application.
    for (const auto [type, value] : SortedByValue(StatsTypeValues)) {
        const Stat& stat = StatsProvider::findStat(type);
        description += Format("{} {}{}\n", stat.GroupAndName(), NumberText(value), stat.Unit);
    }
}

const std::vector<StatDelta>& Item::GetStatsTypeValues() {
    UpdateDescription();
    return StatsTypeValues;
}

void Item::Activate() const {
    for (const auto [type, value] : StatsTypeValues) StatsProvider::findStat(type).SetValue(value);
}

}  // namespace game
