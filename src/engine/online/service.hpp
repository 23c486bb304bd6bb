/// The operations of the back end, be it the store in the data folder or a server. They block, and they fail with an
/// `OnlineError`. No operation names a player: the token alone says who is acting.
#pragma once

#include "engine/online/online_error.hpp"
#include "engine/online/records.hpp"

namespace engine::online {

struct Player {
    std::string id;
    std::string name;
};

struct NewPlayer {
    Player player;
    /// Handed out this once; the back end keeps only its hash.
    std::string token;
};

class Service {
public:
    virtual ~Service() = default;

    virtual NewPlayer CreatePlayer() = 0;
    virtual Player FindPlayer(const std::string& token) = 0;

    /// Keeps the score if it beats the player's best, and returns the entry as it then stands.
    /// `metadata` is an object or null.
    virtual LeaderboardEntry AddScore(const std::string& token, const std::string& board, double score,
                                      const Json& metadata) = 0;
    virtual LeaderboardPage TopScores(const std::string& board, ScoreQuery query) = 0;
    virtual LeaderboardEntry OwnScore(const std::string& token, const std::string& board, bool includeMetadata) = 0;

    /// All of them or none.
    virtual void AddEvents(const std::string& token, const std::string& environment,
                           const std::vector<AnalyticsEvent>& events) = 0;

    /// From any thread: stop waiting for others, now and in every later call.
    virtual void Abandon() {}
};

}  // namespace engine::online
