/// This player's way to the back end: the service, opened when first needed, and the token, kept in the data folder.
/// It is used on the worker thread, except where it says otherwise.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/online/service.hpp"
#include "engine/online/unsent_scores.hpp"

namespace engine::online {

class Account {
public:
    /// An empty address stands for the store in the data folder. Touches neither disk nor network yet.
    Account(std::filesystem::path dataFolder, const std::string& serverAddress, std::chrono::milliseconds timeout);

    Service& Backend();

    /// Comes back as the player of last time, or as a new one where the back end does not know that player. A server
    /// that turns the call away is asked again for a while.
    void SignIn();
    /// Throws until a sign-in has succeeded. Writes the token file again if it has gone.
    const std::string& Token();

    /// Adds the player's score. A server that gives no answer or is busy gets it again for a while; until it has it,
    /// the score waits in the data folder, also for the next start.
    LeaderboardEntry AddScore(const std::string& board, double score, const Json& metadata);
    /// Sends what an earlier call or run could not. Does nothing until a sign-in has succeeded.
    void SendUnsentScores();

    // From any thread.
    void Abandon();
    /// Trouble that was got round, for the log, which only the main thread may write.
    std::vector<std::string> TakeNotices();

private:
    std::unique_ptr<Service> OpenStore();
    std::filesystem::path LockFile() const;
    std::filesystem::path TokenFile() const;
    /// Tells apart the files of each back end, so that no server ever sees what belongs to another.
    std::string BackEndSuffix() const;
    /// Calls again after a `Failure` while the time for it lasts, and never sooner than the server asked.
    template <class Failure, class Call>
    auto Persisting(Call call);
    LeaderboardEntry SendUntilAnswered(const UnsentScore& score);
    void Settle(const std::string& board, double best);
    bool ResumeSavedPlayer();
    void KeepTokenFile();
    void WriteTokenFile();
    void Note(std::string notice);

    const std::filesystem::path folder;
    const std::string address;
    const std::unique_ptr<Service> server;
    std::unique_ptr<Service> store;
    std::string token;
    bool tokenFileFailed = false;
    UnsentScores unsent;
    bool unsentFileFailed = false;

    std::mutex abandonmentMutex;
    std::condition_variable abandonment;
    bool abandoned = false;

    std::mutex noticeMutex;
    std::vector<std::string> notices;
};

}  // namespace engine::online
