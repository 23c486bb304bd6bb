/// Carries calls to the back end on a thread of its own and hands the results over between frames, in the order of the
/// calls. Until the first call that needs them there is no thread, no file and no connection. Game code uses
/// online.hpp.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/online/online_settings.hpp"
#include "engine/online/records.hpp"
#include "engine/scene/future.hpp"
#include "engine/scene/loop.hpp"

namespace engine {

namespace online {
class Account;
class Worker;
}  // namespace online

class OnlineSystem final : public System {
public:
    /// When `repeatable`, the store in the data folder answers in the very next frame, which waits for it if need be.
    /// No frame ever waits for a server.
    OnlineSystem(OnlineSettings settings, bool repeatable);
    ~OnlineSystem() override;

    static OnlineSystem& Get();

    void RunContinuations() override;

    Future<> Initialize(std::string environmentName);
    bool IsInitialized() const { return initialised; }
    const std::string& ServerAddress() const { return settings.serverAddress; }

    Future<> SignIn();
    bool IsSignedIn() const { return signedIn; }

    void StartDataCollection();
    void Record(AnalyticsEvent event);
    Future<> Flush();

    Future<LeaderboardPage> TopScores(std::string board, ScoreQuery query);
    Future<LeaderboardEntry> OwnScore(std::string board, bool includeMetadata);
    Future<LeaderboardEntry> AddScore(std::string board, double score, Json metadata);

    /// Throws `OnlineError` until the initialisation has finished.
    void RequireInitialized() const;
    /// Whether every call has had its answer.
    bool IsIdle() const { return calls.empty(); }

private:
    struct Call {
        std::function<bool()> isAnswered;
        std::function<void()> deliver;
    };

    /// Runs `work` on the worker thread. A failure arrives as an `Error`.
    template <class Error, class Work>
    auto Ask(Work work);
    /// Runs `work` on the main thread when its turn comes, for an answer that needs no back end.
    template <class T, class Work>
    Future<T> Defer(Work work);
    template <class T, class Answer>
    Future<T> Expect(Answer answer);
    void KeepNewestEvents();

    static inline OnlineSystem* current = nullptr;

    const OnlineSettings settings;
    const bool waitsForAnswers;
    /// Owns the system's own continuations.
    const Tracked self;

    std::string environment;
    bool initialised = false;
    bool signedIn = false;
    bool collecting = false;
    std::deque<AnalyticsEvent> events;

    /// There from the start of the initialisation.
    std::shared_ptr<online::Account> account;
    std::unique_ptr<online::Worker> worker;
    std::deque<Call> calls;
};

}  // namespace engine
