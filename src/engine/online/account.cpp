#include "engine/online/account.hpp"

#include <utility>

#include "engine/core/format.hpp"
#include "engine/online/remote_service.hpp"
#include "engine/online/rules.hpp"
#include "engine/online/store.hpp"
#include "engine/online/token.hpp"
#include "engine/os/file_lock.hpp"
#include "engine/os/files.hpp"

namespace engine::online {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A token is 64 bytes; anything much larger was never written by the game.
constexpr std::size_t largestTokenFile = 1 << 20;

/// About as long as a player stays with the end of a run. What is still unsent then waits for the next start.
constexpr auto retryWindow = 30s;
/// Where the server names no time. Each wait is twice the one before, up to the longest.
constexpr std::chrono::milliseconds firstRetry = 250ms, longestRetry = 4s;

}  // namespace

// Before its first use, which needs to know what it returns.
template <class Failure, class Call>
auto Account::Persisting(Call call) {
    const Clock::time_point end = Clock::now() + retryWindow;
    for (std::chrono::milliseconds wait = firstRetry;; wait = std::min(2 * wait, longestRetry)) {
        try {
            return call();
        } catch (const Failure& missing) {
            // Never sooner than the server asked.
            const std::chrono::milliseconds pause = missing.retryAfter > 0s ? missing.retryAfter : wait;
            std::unique_lock lock(abandonmentMutex);
            if (Clock::now() + pause > end || abandonment.wait_for(lock, pause, [this] { return abandoned; })) throw;
        }
    }
}

Account::Account(std::filesystem::path dataFolder, const std::string& serverAddress, std::chrono::milliseconds timeout)
    : folder(std::move(dataFolder)),
      address(serverAddress),
      server(address.empty() ? nullptr : std::make_unique<RemoteService>(address, timeout)),
      unsent(folder / ("unsent-scores" + BackEndSuffix() + ".json")) {}

Service& Account::Backend() {
    if (server) return *server;
    if (!store) store = OpenStore();
    return *store;
}

void Account::SignIn() {
    if (!token.empty()) return KeepTokenFile();
    // Another copy of the game that starts on the same folder finds the player that this one makes, and the other
    // way round.
    const FileLock lock(LockFile());
    if (ResumeSavedPlayer()) return;
    // Not where the server is down or stuck, which more calls would not mend. A player made for an answer that was lost
    // stays unused.
    token = Persisting<TurnedAway>([this] { return Backend().CreatePlayer(); }).token;
    WriteTokenFile();
}

const std::string& Account::Token() {
    if (token.empty()) throw OnlineError(OnlineFailure::NotSignedIn, "no player is signed in");
    KeepTokenFile();
    return token;
}

LeaderboardEntry Account::AddScore(const std::string& board, double score, const Json& metadata) {
    if (!server) return Backend().AddScore(Token(), board, score, metadata);

    // What the server would refuse is never kept.
    CheckBoard(board);
    CheckScore(score, metadata);
    UnsentScore sending{board, score, metadata};
    try {
        const FileLock lock(LockFile());
        sending = unsent.Keep(sending);
        unsentFileFailed = false;
    } catch (const FileError& error) {
        if (!std::exchange(unsentFileFailed, true)) {
            Note(Format("A score that the server does not take now will be lost at the end. {}", error.what()));
        }
    }
    const LeaderboardEntry entry = SendUntilAnswered(sending);
    Settle(board, entry.score);
    return entry;
}

void Account::SendUnsentScores() {
    if (!server || token.empty()) return;
    std::vector<UnsentScore> scores;
    try {
        const FileLock lock(LockFile());
        scores = unsent.All();
    } catch (const FileError& damage) {
        try {
            const std::filesystem::path aside = Files::MoveAside(unsent.File(), ".damaged");
            Note(Format("{}, so it was set aside as {}", damage.what(), aside.string()));
        } catch (const FileError& error) {
            Note(error.what());
        }
        return;
    }

    for (const UnsentScore& score : scores) {
        try {
            Settle(score.board, SendUntilAnswered(score).score);
        } catch (const OnlineError& error) {
            const bool mayGoThrough =
                error.failure == OnlineFailure::Unavailable || error.failure == OnlineFailure::NotSignedIn;
            Note(Format("An unsent score of {} {}: {}", score.score,
                        mayGoThrough ? "waits for the next start" : "is dropped, as the server refuses it",
                        error.what()));
            if (!mayGoThrough) Settle(score.board, score.score);
        }
    }
}

void Account::Abandon() {
    {
        const std::scoped_lock lock(abandonmentMutex);
        abandoned = true;
    }
    abandonment.notify_all();
    if (server) server->Abandon();
}

std::vector<std::string> Account::TakeNotices() {
    const std::scoped_lock lock(noticeMutex);
    return std::exchange(notices, {});
}

std::unique_ptr<Service> Account::OpenStore() {
    const std::filesystem::path file = folder / "online.sqlite";
    Files::CreateFolders(folder);
    try {
        return std::make_unique<Store>(file);
    } catch (const DamagedDatabase& damage) {
        // The journal holds the newest scores, and belongs with the file it was written for, even one that is gone.
        const bool fileLeft = Files::Exists(file);
        const std::string aside =
            Files::MoveAside(fileLeft ? file : std::filesystem::path(file.string() + "-wal"), ".damaged");
        std::error_code noJournal;
        if (fileLeft) std::filesystem::rename(file.string() + "-wal", aside + "-wal", noJournal);
        std::filesystem::rename(file.string() + "-shm", (fileLeft ? aside : aside + "-index") + "-shm", noJournal);
        Note(Format("The damaged leaderboard was set aside as {} ({})", aside, damage.what()));
        return std::make_unique<Store>(file);
    }
}

LeaderboardEntry Account::SendUntilAnswered(const UnsentScore& score) {
    // Also after no answer at all: a second copy of a score changes nothing, since the board keeps each player's best.
    return Persisting<NoAnswer>([&] { return Backend().AddScore(Token(), score.board, score.score, score.metadata); });
}

void Account::Settle(const std::string& board, double best) {
    try {
        const FileLock lock(LockFile());
        unsent.Settle(board, best);
    } catch (const FileError& error) {
        Note(Format("A score that the server has will be sent again at the next start. {}", error.what()));
    }
}

void Account::KeepTokenFile() {
    if (Files::Exists(TokenFile())) return;
    const FileLock lock(LockFile());
    if (!Files::Exists(TokenFile())) WriteTokenFile();
}

void Account::WriteTokenFile() {
    try {
        Files::WriteAllText(TokenFile(), token);
        tokenFileFailed = false;
    } catch (const FileError& error) {
        // Once is enough, where every call tries again.
        if (!std::exchange(tokenFileFailed, true)) {
            Note(Format("The player will be a new one at the next start. {}", error.what()));
        }
    }
}

std::filesystem::path Account::LockFile() const { return folder / "player.lock"; }

std::filesystem::path Account::TokenFile() const { return folder / ("player" + BackEndSuffix() + ".token"); }

std::string Account::BackEndSuffix() const { return address.empty() ? "" : "-" + HashOf(address).substr(0, 12); }

bool Account::ResumeSavedPlayer() {
    if (!Files::Exists(TokenFile())) return false;
    std::string saved;
    try {
        saved = Files::ReadSmallFile(TokenFile(), largestTokenFile);
    } catch (const OddFile& odd) {
        Note(Format("{}, so a new player takes its place", odd.what()));
        return false;
    }
    if (!LooksLikeToken(saved)) return false;
    try {
        Persisting<TurnedAway>([&] { return Backend().FindPlayer(saved); });
    } catch (const OnlineError& error) {
        // A server that is merely down must not cost the player their name and score.
        if (error.failure != OnlineFailure::NotSignedIn) throw;
        return false;
    }
    token = saved;
    return true;
}

void Account::Note(std::string notice) {
    const std::scoped_lock lock(noticeMutex);
    notices.push_back(std::move(notice));
}

}  // namespace engine::online
