/*
 * Turns requests into `Call` entries in one first-in, first-out queue, each pairing a test for an
 * answer with the step that delivers it. `Ask` posts work to the worker thread, together with the
 * shared `Account`; `Defer` keeps work that needs no back end until its turn comes.
 * `RunContinuations` empties the queue from the front on the main thread, so the flags and the
 * event buffer need no lock. `Initialize` must come first, because `Ask` fails without an account.
 */
#include "engine/online/online_system.hpp"

#include <algorithm>
#include <future>

#include "engine/core/log.hpp"
#include "engine/online/account.hpp"
#include "engine/online/rules.hpp"
#include "engine/online/worker.hpp"
#include "engine/os/platform.hpp"

namespace engine {

using namespace std::chrono_literals;
using online::Account;

namespace {

// On quitting, the store gets time to write a last score. Calls to a server are broken off; only a look-up of its name
// cannot be, and is left behind.
constexpr auto patienceWithStore = 5000ms;
constexpr auto patienceWithServer = 50ms;

constexpr std::monostate done;

OnlineError NotInitialised() { return {OnlineFailure::NotInitialised, "the online services are not initialised"}; }

/// Whether sending the same again may succeed.
bool IsWorthRetrying(const Future<>& sending) {
    try {
        sending.Value();
        return false;
    } catch (const OnlineError& error) {
        // A batch refused as malformed or too large would be refused again, so it is not worth
        // keeping. A missing answer or a missing sign-in may be mended by the next flush.
        return error.failure == OnlineFailure::Unavailable || error.failure == OnlineFailure::NotSignedIn;
    }
}

}  // namespace

template <class T, class Answer>
Future<T> OnlineSystem::Expect(Answer answer) {
    // The engine's future stays on this thread; only the standard one is shared with the worker.
    Future<T> result;
    // A deferred future reports `deferred`, not `timeout`, so work from `Defer` counts as answered
    // and runs inside the first `get` below.
    calls.push_back({.isAnswered = [answer] { return answer.wait_for(0s) != std::future_status::timeout; },
                     .deliver =
                         [answer, result]() mutable {
                             try {
                                 // This `get` is there to wait, to run deferred work and to bring
                                 // out a failure; a shared future may be read again afterwards.
                                 // `Resolve` stays outside the try, so an `OnlineError` thrown
                                 // from it is not mistaken for this call's own failure.
                                 answer.get();
                             } catch (const OnlineError&) {
                                 return result.Reject(std::current_exception());
                             }
                             result.Resolve(answer.get());
                         }});
    return result;
}

template <class T, class Work>
Future<T> OnlineSystem::Defer(Work work) {
    return Expect<T>(std::async(std::launch::deferred, std::move(work)).share());
}

template <class Error, class Work>
auto OnlineSystem::Ask(Work work) {
    using T = std::invoke_result_t<Work, Account&>;
    // Thrown from deferred work, so that this failure too arrives through the future and in its
    // turn.
    if (!account) return Defer<T>([]() -> T { throw Error(NotInitialised()); });

    // A `packaged_task` can be moved but not copied; behind a shared pointer, the closure that is
    // posted stays copyable.
    const auto task = std::make_shared<std::packaged_task<T(Account&)>>([work = std::move(work)](Account& own) {
        try {
            return work(own);
        } catch (const OnlineError& error) {
            // Must stand before the wider handler, which would turn every failure into
            // `Unavailable`. The copy keeps the failure and its text, but not what a derived type
            // adds, such as `retryAfter`.
            throw Error(error);
        } catch (const std::exception& error) {
            throw Error(OnlineError(OnlineFailure::Unavailable, error.what()));
        }
    });
    const Future<T> result = Expect<T>(task->get_future().share());
    if (!worker) {
        worker = std::make_unique<online::Worker>(ServerAddress().empty() ? patienceWithStore : patienceWithServer);
    }
    // The closure owns a share of the account, so the account outlives this system if the work
    // does.
    worker->Post([task, own = account] { (*task)(*own); });
    return result;
}

// `settings` is declared before `waitsForAnswers`, so it is already filled when the address is
// read from it; `newSettings` has been moved from by then.
OnlineSystem::OnlineSystem(OnlineSettings newSettings, bool repeatable)
    : settings(std::move(newSettings)), waitsForAnswers(repeatable && settings.serverAddress.empty()) {
    current = this;
}

OnlineSystem::~OnlineSystem() {
    // Comes before the members are destroyed, the worker among them, so that work still under way
    // stops waiting for a server.
    if (account) account->Abandon();
    current = nullptr;
}

OnlineSystem& OnlineSystem::Get() {
    if (!current) throw std::logic_error("The online services need an App");
    return *current;
}

void OnlineSystem::RunContinuations() {
    // Calls that a continuation makes are answered in a later frame.
    for (std::size_t due = calls.size(); due > 0 && (waitsForAnswers || calls.front().isAnswered()); --due) {
        // Leaves the queue before it is delivered, since a continuation may push further calls. An
        // unanswered call holds back those behind it, even finished ones. With `waitsForAnswers`
        // the test is skipped, and `deliver` blocks until the answer is there.
        const Call call = std::move(calls.front());
        calls.pop_front();
        call.deliver();
        if (account) std::ranges::for_each(account->TakeNotices(), Log::Warning);
    }
}

Future<> OnlineSystem::Initialize(std::string environmentName) {
    // Calls made from now on queue up behind this one, so none can lose a race against the start-up.
    try {
        // A repeated call keeps the account and changes just the environment.
        if (!account) account = std::make_shared<Account>(Platform::DataFolder(), ServerAddress(), settings.timeout);
    } catch (const OnlineError& error) {
        return Defer<std::monostate>([error]() -> std::monostate { throw error; });
    }
    environment = std::move(environmentName);
    return Defer<std::monostate>([this] {
        initialised = true;
        return done;
    });
}

Future<> OnlineSystem::SignIn() {
    const Future<> signIn = Ask<OnlineError>([](Account& own) {
        own.SignIn();
        return done;
    });
    // Once true, `signedIn` stays true even if a later sign-in fails.
    signIn.Then(self, [this](const Future<>& outcome) { signedIn = signedIn || !outcome.HasFailed(); });
    // Scores that an earlier run could not send go out once the player is known.
    Ask<OnlineError>([](Account& own) {
        own.SendUnsentScores();
        return done;
    });
    return signIn;
}

void OnlineSystem::StartDataCollection() {
    RequireInitialized();
    collecting = true;
}

void OnlineSystem::Record(AnalyticsEvent event) {
    RequireInitialized();
    if (!collecting) return;
    // Here, so that one bad event cannot spoil a whole batch.
    online::CheckEvents(environment, {event});
    events.push_back(std::move(event));
    KeepNewestEvents();
}

Future<> OnlineSystem::Flush() {
    // Nothing to send means no work for the worker. Without an account the call goes on to `Ask`,
    // which reports the missing initialisation.
    if (account && events.empty()) return Defer<std::monostate>([] { return done; });

    const std::vector<AnalyticsEvent> batch(events.begin(), events.end());
    // Emptied before the answer is known, so events recorded meanwhile belong to the next batch
    // and none is sent twice at once.
    events.clear();
    const Future<> sending = Ask<OnlineError>([batch, environment = environment](Account& own) {
        own.Backend().AddEvents(own.Token(), environment, batch);
        return done;
    });
    sending.Then(self, [this, batch](const Future<>& outcome) {
        // The failed batch is older than what has been recorded since, so it goes back in front.
        // With 32 returned and 5 new events, the trimming then drops the 5 oldest.
        if (IsWorthRetrying(outcome)) events.insert(events.begin(), batch.begin(), batch.end());
        KeepNewestEvents();
    });
    return sending;
}

Future<LeaderboardPage> OnlineSystem::TopScores(std::string board, ScoreQuery query) {
    // Captures copies, because the work runs after this function has returned.
    return Ask<LeaderboardError>([=](Account& own) { return own.Backend().TopScores(board, query); });
}

Future<LeaderboardEntry> OnlineSystem::OwnScore(std::string board, bool includeMetadata) {
    return Ask<LeaderboardError>(
        [=](Account& own) { return own.Backend().OwnScore(own.Token(), board, includeMetadata); });
}

Future<LeaderboardEntry> OnlineSystem::AddScore(std::string board, double score, Json metadata) {
    return Ask<LeaderboardError>([=](Account& own) { return own.AddScore(board, score, metadata); });
}

void OnlineSystem::RequireInitialized() const {
    if (!initialised) throw NotInitialised();
}

void OnlineSystem::KeepNewestEvents() {
    while (events.size() > online::mostEventsPerBatch) events.pop_front();
}

}  // namespace engine
