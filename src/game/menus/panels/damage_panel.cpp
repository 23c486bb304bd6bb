/*
 * Clears the old rows on enabling, sorts the run's statistics from largest to smallest and creates
 * a named bar for each.
 */
#include "game/menus/panels/damage_panel.hpp"

#include "engine/ui/text.hpp"
#include "game/actors/bar.hpp"
#include "game/menus/parts.hpp"
#include "game/run/statistics_collector.hpp"

namespace game {

void DamagePanel::EnableStep() {
    ClearChildren(Host());
    std::vector<StatisticsObject>& statistics = StatisticsCollector::StatisticsObjects;
    // Sorts the collector's own list, not a copy. The front is then the largest value and the
    // measure for every bar: 50 beside a largest of 200 is passed as 50 of 200.
    std::ranges::stable_sort(statistics, std::greater(), &StatisticsObject::StatisticsValue);
    for (const StatisticsObject& statistic : statistics) {
        const Object& row = Instantiate(labeledBarTemplate, Host());
        FirstIn<Text>(row).text = statistic.identifier->Name();
        FirstIn<Bar>(row).ChangeFill(statistic.StatisticsValue, statistics.front().StatisticsValue);
    }
}

}  // namespace game
