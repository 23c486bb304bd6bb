// The leaderboard with 100,000 players, asked directly and through a server on loopback. Each answer has 10 ms.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/online/database.hpp"
#include "engine/online/player_names.hpp"
#include "engine/online/token.hpp"
#include "support/back_end.hpp"

namespace engine::online {
namespace {

using support::BackEndKind;

// Includes the player that the constructor adds last through the service, so the loop there
// inserts 99,999.
constexpr int playerCount = 100'000;

/// Half of the players have only looked at the board and share the score 0. The last of them is the hardest to rank.
struct CrowdedBoard {
    // `service` is made from `backEnd`, so `backEnd` has to be declared before it. It is then also
    // destroyed after it.
    explicit CrowdedBoard(BackEndKind kind) : backEnd(kind), service(backEnd.Connect()) {
        Database database(backEnd.DatabaseFile());
        // One transaction for all 199,998 inserts, as a commit for each would make the set-up very
        // slow.
        Transaction transaction(database);
        const std::string metadata = R"({"Level":"17","Weapon":"Scythe","Character":"Vessamine"})";
        // The default seed gives the same scores in every run.
        std::minstd_rand random;
        for (int id = 1; id < playerCount; ++id) {
            // Even ids get 0, odd ones a whole score from 0 to 4999.
            const double score = id % 2 == 0 ? 0.0 : static_cast<double>(random() % 5000);
            database.Run("INSERT INTO players VALUES (?1, ?2, ?3)", id, PlayerName(id), HashOf(PlayerName(id)));
            database.Run("INSERT INTO scores (board, player, score, metadata) VALUES ('Highscore', ?1, ?2, ?3)", id,
                         score, metadata);
        }
        transaction.Commit();

        // Comes after the commit, so that this player joins a board that is already full.
        lastToken = service->CreatePlayer().token;
        service->AddScore(lastToken, "Highscore", 0.0, {});
    }

    support::BackEnd backEnd;
    std::unique_ptr<Service> service;
    std::string lastToken;
};

template <BackEndKind kind>
const CrowdedBoard& Board() {
    // The library may call a benchmark several times to settle its iteration count. The static
    // board is filled once for each kind and shared by both benchmarks of that kind.
    static const CrowdedBoard board(kind);
    return board;
}

template <BackEndKind kind>
void LeaderboardTopTen(benchmark::State& state) {
    const CrowdedBoard& board = Board<kind>();
    for (auto _ : state) benchmark::DoNotOptimize(board.service->TopScores("Highscore", {10, true}));
}

template <BackEndKind kind>
void LeaderboardOwnRank(benchmark::State& state) {
    const CrowdedBoard& board = Board<kind>();
    int rank = 0;
    for (auto _ : state) rank = board.service->OwnScore(board.lastToken, "Highscore", true).rank;
    // Ranks count from 0, so the leader's 0 is reported as 1.
    state.counters["rank"] = rank + 1;
}

BENCHMARK(LeaderboardTopTen<BackEndKind::Embedded>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LeaderboardOwnRank<BackEndKind::Embedded>)->Unit(benchmark::kMillisecond)->UseRealTime();
// The server is a process of its own, whose work would be missing from this one's CPU time, hence
// real time.
BENCHMARK(LeaderboardTopTen<BackEndKind::Server>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LeaderboardOwnRank<BackEndKind::Server>)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine::online
