/// Plain sockets on loopback, to play the badly behaved end of a connection.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

class FakeServer {
public:
    enum class Manner {
        Answers,
        /// Refuses every connection.
        Down,
        Silent,
        /// Sends its reply and then, for ever, a byte now and then.
        Drips,
    };

    explicit FakeServer(Manner manner, std::string reply = "");
    ~FakeServer();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    /// Returns once a request has come in.
    void AwaitRequest() const { requests.wait(0); }
    int RequestCount() const { return requests; }

private:
    void Serve(std::stop_token stop, Manner manner, const std::string& reply);

    /// Before the listener, which sets it.
    int port = 0;
    int listener = -1;
    std::atomic<int> requests = 0;
    std::jthread thread;
};

/// Stands between the game and a real server, and spoils the exchanges that it is told to, as a crowded server or a
/// bad network would. One exchange at a time.
class Relay {
public:
    enum class Manner {
        Forwards,
        /// Closes the connection once the request is in, without a word.
        Drops,
        /// Answers 503 with a `Retry-After`, and keeps the request to itself.
        Busy,
        /// Passes the request on, and closes the connection without the server's answer.
        Swallows,
        /// Answers with a page that no server of the game would send.
        Babbles,
    };

    /// Spoils the requests whose first line begins with `spoiled`, each in the next manner of `first`, and once those
    /// are used up in the manner of `then`. Others go through.
    Relay(int serverPort, std::string spoiled, std::deque<Manner> first, Manner then = Manner::Forwards,
          int retryAfterSeconds = 0);
    ~Relay();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    void Then(Manner manner);
    /// When each spoiled kind of request came in, whatever was done with it.
    std::vector<std::chrono::steady_clock::time_point> Arrivals() const;
    /// Returns once so many have come in.
    void AwaitArrivals(int count) const;

private:
    void Serve();
    void Handle(int client);
    Manner Next(const std::string& request);

    const int serverPort;
    const std::string spoiled;
    const int retryAfter;
    /// Before the listener, which sets it.
    int port = 0;
    int listener = -1;

    mutable std::mutex mutex;
    std::deque<Manner> plan;
    Manner otherwise;
    std::vector<std::chrono::steady_clock::time_point> arrivals;
    std::atomic<int> arrived = 0;
    std::jthread thread;
};

std::string HttpReply(int status, const std::string& body);
/// The body in chunks of 4 KiB, as an answer of unknown length arrives.
std::string Chunked(const std::string& body);

/// Sends the bytes as they are, and returns all that comes back.
std::string SendRaw(int port, const std::string& request);
/// Sends the bytes as they are and reads nothing. The connection stays open until the socket that is returned is
/// closed.
int SendUnread(int port, const std::string& request);

}  // namespace support
