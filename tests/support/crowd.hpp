/// Many clients at once on loopback, each sending its requests in turn, a connection for each, and reading every
/// answer whole. For the server's load tests and benchmarks; bounded in count and in time.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace support {

struct CrowdOptions {
    int clients = 1;
    int requestsEach = 1;
    /// 1 sends all from 127.0.0.1; more spreads the clients over 127.0.0.2 and up.
    int addresses = 1;
    /// The clients begin evenly spread over this time; at once for none.
    std::chrono::milliseconds spread{0};
    /// Whatever is not over then counts as unanswered.
    std::chrono::milliseconds limit{60'000};
    /// The bytes of a client's request.
    std::function<std::string(int client, int request)> request;
};

struct CrowdOutcome {
    int ok = 0;
    /// Of them, how many said when to come back.
    int busy = 0;
    int busyWithRetryAfter = 0;
    /// Any other status, and of them 408 for a request that was not whole in time.
    int refused = 0;
    int tooSlow = 0;
    /// Reset, refused or closed before a whole answer.
    int broken = 0;
    int unanswered = 0;
    /// Of each answered request, from its connection's start.
    std::vector<double> milliseconds;
    double seconds = 0;

    int Answered() const { return ok + busy + refused; }
};

/// Raises this process's limit of open files as far as it may go, for the many sockets.
void RaiseOpenFileLimit();

CrowdOutcome RunCrowd(int port, const CrowdOptions& options);

/// The request `POST /v1/players`.
std::string NewPlayerRequest();
/// A score, padded out with spaces to the given size of its body.
std::string ScoreRequest(const std::string& token, int score, std::size_t bodyBytes = 0);
std::string TopScoresRequest();

/// A blocking connection from 127.0.0.1 for 0, and from 127.0.0.2 and up for 1 and up. -1 when it fails.
int ConnectFrom(int port, int address);

/// What the other end sends until it closes.
std::string ReadAll(int socket);

/// Of sorted values, the one below which the given share lies.
double Quantile(const std::vector<double>& sorted, double share);

}  // namespace support
