/// How a call to the online services fails. Such failures are part of life: log them as warnings and play on.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace engine {

enum class OnlineFailure {
    NotInitialised,
    /// No answer, or one that makes no sense.
    Unavailable,
    BadRequest,
    TooLarge,
    /// The token is missing or unknown.
    NotSignedIn,
    UnknownBoard,
    /// The player has no score on that board yet.
    NoEntry,
};

struct OnlineError : std::runtime_error {
    OnlineError(OnlineFailure what, const std::string& reason) : std::runtime_error(reason), failure(what) {}

    OnlineFailure failure;
};

/// The server gave no answer, or said that it was too busy to: the same call may go through later.
struct NoAnswer : OnlineError {
    explicit NoAnswer(const std::string& reason, std::chrono::seconds wait = {})
        : OnlineError(OnlineFailure::Unavailable, reason), retryAfter(wait) {}

    /// How long the server asked to be left alone; zero where it named no time.
    std::chrono::seconds retryAfter;
};

/// The server is there, but would not take the call now: it, or a proxy before it, said that it was busy, or it let the
/// connection go without a word, as a crowded one does.
struct TurnedAway : NoAnswer {
    using NoAnswer::NoAnswer;
};

/// Every failure of a leaderboard call, whatever its cause.
struct LeaderboardError : OnlineError {
    explicit LeaderboardError(const OnlineError& cause) : OnlineError(cause) {}
};

}  // namespace engine
