/// What travels between the game and the online services.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace engine {

struct LeaderboardEntry {
    std::string playerId;
    std::string playerName;
    /// 0 for the best.
    int rank = 0;
    double score = 0.0;
    /// JSON text. It comes from another player, so trust nothing about it.
    std::optional<std::string> metadata;
};

struct LeaderboardPage {
    /// The best first.
    std::vector<LeaderboardEntry> results;
};

struct ScoreQuery {
    int limit = 10;
    bool includeMetadata = false;
};

struct AnalyticsEvent {
    std::string name;
    /// Numbers, texts and flags, in the order in which they were added.
    Json::Members parameters;
};

}  // namespace engine
