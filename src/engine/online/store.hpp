/// The back end itself: players, their best scores and their events in one SQLite file. Whatever a call has written is
/// on disk when it returns, or it fails. Any number of threads may call.
#pragma once

#include <mutex>

#include "engine/online/database.hpp"
#include "engine/online/service.hpp"

namespace engine::online {

class Store final : public Service {
public:
    /// Creates a missing file. Throws `DamagedDatabase` for one that cannot be trusted.
    explicit Store(const std::filesystem::path& file);

    NewPlayer CreatePlayer() override;
    Player FindPlayer(const std::string& token) override;
    LeaderboardEntry AddScore(const std::string& token, const std::string& board, double score,
                              const Json& metadata) override;
    LeaderboardPage TopScores(const std::string& board, ScoreQuery query) override;
    LeaderboardEntry OwnScore(const std::string& token, const std::string& board, bool includeMetadata) override;
    void AddEvents(const std::string& token, const std::string& environment,
                   const std::vector<AnalyticsEvent>& events) override;

    /// Sees whether the file is still where it was, unless a call is under way. See `Database::HasMoved`.
    void LookForMovedFile();
    /// From any thread, when the calls under way must end soon: they and all later ones may fail.
    void GiveUp() { database.GiveUp(); }

private:
    /// Refuses to acknowledge a write that would go to a file nobody can open again.
    void CheckFileInPlace();
    std::int64_t PlayerWith(const std::string& token);
    LeaderboardEntry EntryOf(std::int64_t player, const std::string& board, bool includeMetadata);

    std::mutex mutex;
    Database database;
};

}  // namespace engine::online
