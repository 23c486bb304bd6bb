/// Takes in connections and holds them, many at once on one thread, until their requests have fully arrived. Only then
/// is a worker spent on one, so a client that sends slowly costs a socket and never keeps an honest one waiting.
/// Answers go out and refused bodies are read away here too.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace server {

struct ReceptionLimits {
    /// Connections held at once, and of them from one address. Past either, the oldest there makes room.
    std::size_t connections = 4096;
    std::size_t connectionsPerAddress = 64;
    /// Of requests that are still arriving, all together.
    std::size_t receivedBytes = 64 << 20;
    /// For the whole request, from the moment it is accepted.
    std::chrono::milliseconds patience{5000};
    /// For an answer to be taken, counted from when it is ready, if the request's own time is over sooner.
    std::chrono::milliseconds answerPatience{1000};
};

class Reception {
public:
    /// Gets each complete request, with a number for its answer.
    using HandOver = std::function<void(std::uint64_t request, std::string bytes)>;

    /// Owns the listening socket from now on.
    Reception(int listener, ReceptionLimits limits, HandOver handOver);
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;
    ~Reception();

    /// From any thread. An empty answer closes the connection.
    void Answer(std::uint64_t request, std::string bytes);

    /// Until the condition holds; then it lets the requests under way be answered, for a second at most.
    /// Throws `std::runtime_error` when it can no longer wait for the sockets.
    void ServeUntil(const std::function<bool()>& shouldStop);

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Receiving, Working, Sending, Draining };

    struct Connection {
        int socket = -1;
        std::string address;
        Clock::time_point deadline;
        Phase phase = Phase::Receiving;
        /// The request as it arrives, and then the answer.
        std::string bytes;
        std::size_t sent = 0;
        bool continued = false;
        bool watched = false;
    };

    void Wait(int milliseconds);
    void AcceptAll();
    void Receive(std::uint64_t id, Connection& connection);
    void Drain(std::uint64_t id, Connection& connection);
    void StartSending(std::uint64_t id, Connection& connection, std::string answer);
    void Send(std::uint64_t id, Connection& connection);
    void TakeAnswers();
    void CloseOverdue();
    void Watch(std::uint64_t id, Connection& connection, unsigned events);
    /// Of the connections named, the oldest that no worker has. False when there is none.
    template <class Ids>
    bool CloseOldest(const Ids& among);
    void Close(std::uint64_t id);
    bool AnyUnanswered() const;

    const int listener;
    const int events;
    const int wakeUp;
    const ReceptionLimits limits;
    const HandOver handOver;

    /// By the order of their arrival.
    std::map<std::uint64_t, Connection> connections;
    std::map<std::string, std::set<std::uint64_t>> byAddress;
    std::size_t receivedBytes = 0;
    std::uint64_t nextId = 2;

    std::mutex answerMutex;
    std::vector<std::pair<std::uint64_t, std::string>> answers;
};

}  // namespace server
