/// The damage of a run, summed by kind. Only a normal run starts it afresh; the endless mode adds to what it finds.
#pragma once

#include <vector>

#include "game/run/damage_type.hpp"

namespace game {

struct StatisticsObject {
    const StatisticsIdentifier* identifier = &StatisticIdentifierCollection::Base;
    float StatisticsValue = 0.f;
};

class StatisticsCollector {
public:
    static void Init();
    /// Does nothing before the first run.
    static void Increase(int increase, const StatisticsIdentifier& identifier);
    /// A zero before the first run.
    static StatisticsObject FindStatistics(const StatisticsIdentifier& identifier);

    static inline std::vector<StatisticsObject> StatisticsObjects;
};

}  // namespace game
