/// The sentence that explains each stat, worked out from the run at the moment it is asked for.
#pragma once

#include "game/run/singleton_asset.hpp"
#include "game/run/stats_type.hpp"

namespace game {

class TooltipProvider : public SingletonAsset<TooltipProvider> {
public:
    using Sentence = std::function<std::string()>;

    /// Every stat has one. While no weapon or character is selected, those that need it are empty texts.
    static Sentence findTooltip(StatsType statsType);
};

}  // namespace game
