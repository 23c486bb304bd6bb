/// Plain sockets on loopback, to play the badly behaved end of a connection.
#pragma once

#include <atomic>
#include <string>
#include <thread>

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

    int listener = -1;
    int port = 0;
    std::atomic<int> requests = 0;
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
