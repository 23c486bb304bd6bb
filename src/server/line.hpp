/// Whole requests waiting for one of the workers that carry them out. Only workers wait on the store, which takes one
/// call at a time, so the line is short and bounded, and what has waited too long leaves it unserved. Requests with
/// small bodies, as every one of the game's is but a batch of events, have a line of their own that goes first, so that
/// a crowd sending large bodies does not hold up the players.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/api.hpp"

namespace server {

class Job {
public:
    /// Gets the answer, or none when the client has gone.
    using Deliver = std::function<void(std::optional<Answer>)>;

    Job(Request request, int socket, Deliver deliver)
        : request(std::move(request)), socket(socket), deliver(std::move(deliver)) {}

    /// Exactly one of these succeeds: a worker takes the job up, or the connection takes it back.
    bool Take() { return Claim(State::Taken); }
    bool Withdraw() { return Claim(State::Withdrawn); }

    const Request request;
    /// Only looked at, to see whether the client is still there.
    const int socket;
    const Deliver deliver;

private:
    enum class State { Waiting, Taken, Withdrawn };

    bool Claim(State wanted) {
        State waiting = State::Waiting;
        return state.compare_exchange_strong(waiting, wanted);
    }

    std::atomic<State> state = State::Waiting;
};

class Line {
public:
    Line(std::size_t most, int workerCount, std::function<Answer(const Request&)> respond);
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    /// Waits for the jobs under way.
    ~Line();

    /// False when the line is full or closed.
    bool Add(std::shared_ptr<Job> job);
    /// No more jobs are taken up.
    void Close();

private:
    void Work(std::stop_token stop);

    const std::size_t most;
    const std::function<Answer(const Request&)> respond;
    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<std::shared_ptr<Job>> light, heavy;
    bool closed = false;
    /// Last, so that they end first.
    std::vector<std::jthread> workers;
};

}  // namespace server
