/*
 * Sums damage in one static list with a row for each kind. Both lookups compare the address of the
 * identifier, not its content, so a copy of an identifier finds no row.
 */
#include "game/run/statistics_collector.hpp"

#include <algorithm>

namespace game {

void StatisticsCollector::Init() {
    using Kinds = StatisticIdentifierCollection;
    // Assigning the whole list also drops the sums of the run before, as each new row starts at
    // zero.
    StatisticsObjects = {{&Kinds::Base}, {&Kinds::Explosion}, {&Kinds::Electric}, {&Kinds::Blood}, {&Kinds::Light},
                         {&Kinds::Fire}, {&Kinds::Chaos},     {&Kinds::Thorn},    {&Kinds::Enemy}};
}

void StatisticsCollector::Increase(int increase, const StatisticsIdentifier& identifier) {
    const auto found = std::ranges::find(StatisticsObjects, &identifier, &StatisticsObject::identifier);
    if (found != StatisticsObjects.end()) found->StatisticsValue += static_cast<float>(increase);
}

StatisticsObject StatisticsCollector::FindStatistics(const StatisticsIdentifier& identifier) {
    const auto found = std::ranges::find(StatisticsObjects, &identifier, &StatisticsObject::identifier);
    return found != StatisticsObjects.end() ? *found : StatisticsObject{};
}

}  // namespace game
