/// The back end as a `valmora-server` offers it.
#pragma once

#include "engine/online/http_client.hpp"
#include "engine/online/service.hpp"

namespace engine::online {

class RemoteService final : public Service {
public:
    /// Throws for an address that `ServerAddress` does not accept. Does not connect yet.
    RemoteService(const std::string& address, std::chrono::milliseconds timeout)
        : http(ServerAddress::Parse(address), timeout) {}

    NewPlayer CreatePlayer() override;
    Player FindPlayer(const std::string& token) override;
    LeaderboardEntry AddScore(const std::string& token, const std::string& board, double score,
                              const Json& metadata) override;
    LeaderboardPage TopScores(const std::string& board, ScoreQuery query) override;
    LeaderboardEntry OwnScore(const std::string& token, const std::string& board, bool includeMetadata) override;
    void AddEvents(const std::string& token, const std::string& environment,
                   const std::vector<AnalyticsEvent>& events) override;
    void Abandon() override { http.Abandon(); }

private:
    HttpClient http;
};

}  // namespace engine::online
