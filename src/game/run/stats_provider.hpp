/// The one generic way from a kind of stat to its label and to its number in the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/run/stats_type.hpp"

namespace game {

struct Stat {
    /// "Health reg", "Fire spread radius".
    std::string GroupAndName() const;

    StatsType statsType;
    /// Empty for the general stats.
    std::string Group;
    std::string StatName;
    std::string Unit;
    /// What the stats panel compares with to tell raised from lowered.
    float DefaultValue;
    std::function<float()> GetValue;
    /// Adds to the stat; it never assigns.
    std::function<void(float)> SetValue;
};

class StatsProvider {
public:
    static const std::vector<Stat>& Stats();
    static const Stat& findStat(StatsType statType);
};

}  // namespace game
