/*
 * Plays a bad server (`FakeServer`) or a bad network before a real one (`Relay`), each on a free
 * loopback port with one thread that serves a connection at a time. `FakeServer` reacts to the
 * first byte of a request, while `Relay` reads it whole, picks a manner in `Next` and acts on it
 * in `Handle`. Both stop in the same order: shut the listener down, join the thread, close the
 * socket. Both read a connection to its end before closing it, so a client must close its side
 * before they can finish.
 */
#include "support/fake_server.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/format.hpp"

namespace support {
namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int OpenSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

/// A socket bound to a free port on loopback, which it gives.
int Bind(int& port) {
    const int bound = OpenSocket();
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system choose, and `getsockname` then tells which port it chose.
    if (bind(bound, general, size) != 0 || getsockname(bound, general, &size) != 0) {
        close(bound);
        throw std::runtime_error("No port is free");
    }
    port = ntohs(address.sin_port);
    return bound;
}

/// -1 when nobody listens there.
int Connect(int port) {
    const int connection = OpenSocket();
    const sockaddr_in address = Loopback(port);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return connection;
    close(connection);
    return -1;
}

bool Write(int connection, const std::string& bytes) {
    // With `MSG_NOSIGNAL`, writing to a closed connection returns an error instead of killing the
    // process with SIGPIPE.
    return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

std::string ReadToEnd(int connection) {
    std::string all;
    char block[4096];
    for (ssize_t count = 0; (count = read(connection, block, sizeof block)) > 0;) all.append(block, count);
    return all;
}

/// Says that nothing more comes, and waits until the other end has read it all and closed.
void Finish(int connection) {
    // Closing with unread bytes would reset the connection, and the client could lose an answer
    // already sent.
    shutdown(connection, SHUT_WR);
    ReadToEnd(connection);
}

std::size_t ContentLength(std::string head) {
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The leading line break keeps longer names that end in "content-length" from matching. Those
    // 17 characters are skipped, and `stoul` passes over the space and stops at the line's end.
    // Without the field the length is 0.
    const std::size_t field = head.find("\r\ncontent-length:");
    return field == std::string::npos ? 0 : std::stoul(head.substr(field + 17));
}

/// A whole request or answer: its head, and as many bytes as its Content-Length says. Empty when the other end
/// closes first.
std::string ReadMessage(int connection) {
    std::string message;
    std::size_t bodyStart = std::string::npos, bodyLength = 0;
    char block[4096];
    // The total is unknown until the blank line is found. If that starts at byte 36, the body
    // starts at 40, and with a length of 6 reading goes on to 46 bytes.
    while (bodyStart == std::string::npos || message.size() < bodyStart + bodyLength) {
        const ssize_t count = read(connection, block, sizeof block);
        if (count <= 0) return {};
        message.append(block, count);
        // Searches the whole message, not just the new block, since the blank line may be split
        // between two reads.
        if (bodyStart == std::string::npos && (bodyStart = message.find("\r\n\r\n")) != std::string::npos) {
            bodyStart += 4;
            bodyLength = ContentLength(message.substr(0, bodyStart));
        }
    }
    return message;
}

}  // namespace

FakeServer::FakeServer(Manner manner, std::string reply) : listener(Bind(port)) {
    // The port stays bound but nobody listens, so connections are refused and no other socket is
    // given the port.
    if (manner == Manner::Down) return;
    listen(listener, 16);
    // The thread keeps its own copies of the manner and the reply, as the constructor's arguments
    // are gone by the time it uses them.
    thread = std::jthread([=, this](std::stop_token stop) { Serve(stop, manner, reply); });
}

FakeServer::~FakeServer() {
    // Wakes the thread from `accept4`, which then fails and ends the loop. Assigning an empty
    // thread asks the old one to stop, which ends the dripping, and joins it. Only then is the
    // descriptor closed, so the thread can't meet its number reused.
    shutdown(listener, SHUT_RDWR);
    thread = {};
    close(listener);
}

void FakeServer::Serve(std::stop_token stop, Manner manner, const std::string& reply) {
    for (int connection = 0; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(connection)) {
        char first = 0;
        // A connection closed without a byte sent is not counted as a request.
        if (read(connection, &first, 1) != 1) continue;
        ++requests;
        requests.notify_all();

        Write(connection, reply);
        while (manner == Manner::Drips && !stop.stop_requested() && Write(connection, "x")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Ends the reply for the client. In the other manners the sending side stays open, so the
        // client goes on waiting.
        if (manner == Manner::Answers) shutdown(connection, SHUT_WR);
        ReadToEnd(connection);
    }
}

std::string HttpReply(int status, const std::string& body) {
    return engine::Format("HTTP/1.1 {} Whatever\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::string Chunked(const std::string& body) {
    std::string chunks;
    // A body of 5000 bytes becomes chunks of 4096 and 904, with the sizes written in hex as 1000
    // and 388. An empty body gives the closing chunk alone.
    for (std::size_t start = 0; start < body.size(); start += 4096) {
        const std::string chunk = body.substr(start, 4096);
        chunks += engine::Format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    return chunks + "0\r\n\r\n";
}

std::string SendRaw(int port, const std::string& request) {
    const int connection = Connect(port);
    if (connection < 0) return "";
    // Returns only when the server closes its side, so the request has to be one after which it
    // does.
    const std::string answer = Write(connection, request) ? ReadToEnd(connection) : "";
    close(connection);
    return answer;
}

int SendUnread(int port, const std::string& request) {
    const int connection = Connect(port);
    if (connection < 0 || !Write(connection, request)) {
        if (connection >= 0) close(connection);
        throw std::runtime_error("Cannot send a request.");
    }
    return connection;
}

Relay::Relay(int serverPort, std::string spoiled, std::deque<Manner> first, Manner then, int retryAfterSeconds)
    : serverPort(serverPort),
      spoiled(std::move(spoiled)),
      retryAfter(retryAfterSeconds),
      listener(Bind(port)),
      plan(std::move(first)),
      otherwise(then) {
    listen(listener, 16);
    thread = std::jthread([this] { Serve(); });
}

Relay::~Relay() {
    shutdown(listener, SHUT_RDWR);
    thread = {};
    close(listener);
}

void Relay::Then(Manner manner) {
    const std::scoped_lock lock(mutex);
    otherwise = manner;
}

std::vector<std::chrono::steady_clock::time_point> Relay::Arrivals() const {
    const std::scoped_lock lock(mutex);
    return arrivals;
}

void Relay::AwaitArrivals(int count) const {
    // `wait` returns when the count differs from `seen`, perhaps still below `count`, hence the
    // loop. An arrival between the load and the wait isn't missed, as the values then differ
    // already.
    for (int seen = arrived; seen < count; seen = arrived) arrived.wait(seen);
}

void Relay::Serve() {
    for (int client = 0; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(client)) {
        Handle(client);
    }
}

void Relay::Handle(int client) {
    const std::string request = ReadMessage(client);
    if (request.empty()) return;
    const Manner manner = Next(request);
    if (manner == Manner::Busy) {
        const std::string body = R"({"error":"unavailable","reason":"too many requests"})";
        Write(client, engine::Format("HTTP/1.1 503 Busy\r\nRetry-After: {}\r\nContent-Length: {}\r\n\r\n{}", retryAfter,
                                     body.size(), body));
    } else if (manner == Manner::Babbles) {
        Write(client, HttpReply(200, "<html>"));
    } else if (manner != Manner::Drops) {
        // `Swallows` also waits for the server's whole answer, so the server has dealt with the
        // request before the client is cut off. When the server can't be reached the answer is
        // empty, and `Forwards` then closes without a word.
        const int server = Connect(serverPort);
        const std::string answer = server >= 0 && Write(server, request) ? ReadMessage(server) : "";
        if (server >= 0) close(server);
        if (manner == Manner::Forwards) Write(client, answer);
    }
    Finish(client);
}

Relay::Manner Relay::Next(const std::string& request) {
    // Requests that don't match are neither recorded nor use up a step of the plan.
    if (!request.starts_with(spoiled)) return Manner::Forwards;
    const std::scoped_lock lock(mutex);
    // Recorded before the count rises, so whoever `AwaitArrivals` wakes finds the time in
    // `Arrivals`.
    arrivals.push_back(std::chrono::steady_clock::now());
    ++arrived;
    arrived.notify_all();
    if (plan.empty()) return otherwise;
    const Manner manner = plan.front();
    plan.pop_front();
    return manner;
}

}  // namespace support
