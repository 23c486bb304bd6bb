/*
 * Runs many HTTP clients on one thread with epoll and tallies how a server answers them. Go opens
 * the clients at spaced times and hands socket events to Step, which sends the request, gathers
 * the answer and counts the result; Finish then closes the connection and opens the client's next
 * one. The end of the stream marks an answer as complete, so the server has to close each
 * connection after answering. The request builders and blocking socket helpers below let a test
 * talk to the server by itself.
 */
#include "support/crowd.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>

#include "engine/core/format.hpp"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

// One client's way through its requests. Its socket, request, sent, answer and began belong to the
// request under way and are set anew by Open, while done counts the requests that are over. The
// first request is due at start; began is when the current one was opened.
struct Client {
    int socket = -1;
    int done = 0;
    Clock::time_point start;
    Clock::time_point began;
    std::string request;
    std::size_t sent = 0;
    std::string answer;
    bool started = false;
};

/// The status of the final answer, past any `100 Continue`; 0 while none is whole.
int StatusOf(const std::string& answer, bool& retryAfter) {
    std::size_t at = 0;
    while (answer.compare(at, 9, "HTTP/1.1 ") == 0) {
        const std::size_t end = answer.find("\r\n\r\n", at);
        if (end == std::string::npos) return 0;
        // In "HTTP/1.1 200 OK" the status starts at the tenth character, and atoi stops at the
        // space after it.
        const int status = std::atoi(answer.c_str() + at + 9);
        if (status >= 200) {
            // Only this answer's header lines are searched, so the same words in a body do not
            // count.
            retryAfter = answer.substr(at, end - at).find("\r\nRetry-After: ") != std::string::npos;
            return status;
        }
        at = end + 4;
    }
    return 0;
}

class Run {
public:
    Run(int port, const CrowdOptions& options) : port(port), options(options), clients(options.clients) {}

    CrowdOutcome Go() {
        const Clock::time_point start = Clock::now(), end = start + options.limit;
        for (int i = 0; i < options.clients; ++i) {
            // With 5 clients and a spread of 1000 ms the starts are 0, 250, 500, 750 and 1000 ms.
            // A single client starts at once, which also avoids a division by zero.
            clients[i].start = options.clients > 1 ? start + options.spread * i / (options.clients - 1) : start;
        }
        events = epoll_create1(EPOLL_CLOEXEC);
        int waitingToStart = options.clients;
        int running = options.clients;
        std::array<epoll_event, 512> ready;
        while (running > 0 && Clock::now() < end) {
            const Clock::time_point now = Clock::now();
            // Clients start in the order of their index: with 10 clients and 7 still waiting,
            // index 3 is next. Start times never fall as the index rises, so the loop may stop at
            // the first client that is not yet due.
            for (int i = options.clients - waitingToStart; i < options.clients && clients[i].start <= now; ++i) {
                clients[i].started = true;
                --waitingToStart;
                if (!Open(i)) running -= Finish(i, false);
            }
            // Waits 5 ms at most, so that clients falling due are opened even while no socket
            // stirs.
            const int count = epoll_wait(events, ready.data(), ready.size(), 5);
            for (int k = 0; k < count; ++k) {
                const int i = static_cast<int>(ready[k].data.u32);
                if (Step(i, ready[k].events)) running -= Finish(i, true);
            }
        }
        for (Client& client : clients) {
            if (client.socket >= 0) close(client.socket);
            // When the time limit cuts the run short, this counts the requests that were under way
            // or never begun. A client that is through adds 0.
            outcome.unanswered += options.requestsEach - client.done;
        }
        close(events);
        outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Quantile expects its values in rising order.
        std::ranges::sort(outcome.milliseconds);
        return outcome;
    }

private:
    bool Open(int i) {
        Client& client = clients[i];
        client.request = options.request(i, client.done);
        client.sent = 0;
        client.answer.clear();
        client.began = Clock::now();
        const auto address = [](std::uint32_t host, int port) {
            return sockaddr_in{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(host)}};
        };
        const std::uint32_t host =
            options.addresses <= 1 ? INADDR_LOOPBACK : INADDR_LOOPBACK + 1 + i % options.addresses;
        const sockaddr_in own = address(host, 0), server = address(INADDR_LOOPBACK, port);
        client.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(client.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // On a non-blocking socket, EINPROGRESS only means that the connection is still being
        // made; its success or failure arrives later as an event.
        if (client.socket < 0 || bind(client.socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
            (connect(client.socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
             errno != EINPROGRESS)) {
            return false;
        }
        epoll_event watched{.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP, .data = {.u32 = static_cast<std::uint32_t>(i)}};
        epoll_ctl(events, EPOLL_CTL_ADD, client.socket, &watched);
        return true;
    }

    /// True once this request is over, answered or not.
    bool Step(int i, std::uint32_t happened) {
        Client& client = clients[i];
        if ((happened & EPOLLOUT) && client.sent < client.request.size()) {
            // The socket may take only part of the request, so sent remembers where the next call
            // goes on. MSG_NOSIGNAL turns a write to a closed connection into an error instead of
            // a SIGPIPE that would end the test program.
            const ssize_t count = send(client.socket, client.request.data() + client.sent,
                                       client.request.size() - client.sent, MSG_NOSIGNAL);
            if (count > 0) client.sent += count;
            if (count < 0 && errno != EAGAIN) return Broken(client);
            if (client.sent == client.request.size()) {
                // Once all is sent, EPOLLOUT is no longer watched. An idle socket is nearly always
                // writable, so epoll_wait would otherwise return at once and the loop would spin.
                epoll_event watched{.events = EPOLLIN | EPOLLRDHUP, .data = {.u32 = static_cast<std::uint32_t>(i)}};
                epoll_ctl(events, EPOLL_CTL_MOD, client.socket, &watched);
            }
        }
        if (happened & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) {
            std::array<char, 16 << 10> block;
            // Reads until nothing is left for now, which keeps the request open, or until the
            // server has closed its end, which leads on to the count.
            while (true) {
                const ssize_t count = recv(client.socket, block.data(), block.size(), 0);
                if (count > 0) {
                    client.answer.append(block.data(), count);
                    continue;
                }
                if (count < 0 && errno == EAGAIN) return false;
                if (count < 0) return Broken(client);
                break;
            }
            // The server closed its end: the answer is whole, or there is none.
            bool retryAfter = false;
            const int status = StatusOf(client.answer, retryAfter);
            if (status == 0) return Broken(client);
            // Measured from Open, so the time to connect is included. Broken requests add no time.
            outcome.milliseconds.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - client.began).count());
            if (status == 200) ++outcome.ok;
            if (status == 503) ++outcome.busy;
            if (status == 503 && retryAfter) ++outcome.busyWithRetryAfter;
            // A 408 counts here and under tooSlow as well, so the two must not be added up.
            if (status != 200 && status != 503) ++outcome.refused;
            if (status == 408) ++outcome.tooSlow;
            return true;
        }
        return false;
    }

    bool Broken(Client&) {
        ++outcome.broken;
        return true;
    }

    /// Goes on to the client's next request; returns 1 when it has none left.
    int Finish(int i, bool opened) {
        Client& client = clients[i];
        if (!opened) ++outcome.broken;
        if (client.socket >= 0) close(client.socket);
        client.socket = -1;
        if (++client.done < options.requestsEach && Open(i)) return 0;
        if (client.done < options.requestsEach) {
            // When the next connection cannot be opened, the client gives up all that remain: with
            // 5 requests each and 2 done, 3 are added as broken. Setting done to the full number
            // keeps Go from counting them again as unanswered.
            outcome.broken += options.requestsEach - client.done;
            client.done = options.requestsEach;
        }
        return 1;
    }

    const int port;
    // Held by reference, so the caller's options must live until Go has returned.
    const CrowdOptions& options;
    std::vector<Client> clients;
    int events = -1;
    CrowdOutcome outcome;
};

}  // namespace

// Each client holds a descriptor of its own, and the usual soft limit can be too low for a large
// crowd. A process may raise it to the hard limit without special rights.
void RaiseOpenFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

CrowdOutcome RunCrowd(int port, const CrowdOptions& options) { return Run(port, options).Go(); }

std::string NewPlayerRequest() { return "POST /v1/players HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}"; }

std::string ScoreRequest(const std::string& token, int score, std::size_t bodyBytes) {
    std::string body = engine::Format(R"({{"score": {}}})", score);
    // The padding goes in front of the closing brace, where JSON allows spaces. A score of 5 gives
    // a body of 12 bytes; for 20, 8 spaces are inserted. A body that is already long enough stays
    // as it is.
    if (body.size() < bodyBytes) body.insert(body.size() - 1, bodyBytes - body.size(), ' ');
    return engine::Format(
        "POST /v1/boards/Highscore/scores HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        token, body.size(), body);
}

std::string TopScoresRequest() { return "GET /v1/boards/Highscore/scores HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

int ConnectFrom(int port, int address) {
    const auto at = [](std::uint32_t host, int port) {
        return sockaddr_in{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(host)}};
    };
    const sockaddr_in own = at(INADDR_LOOPBACK + address, 0), server = at(INADDR_LOOPBACK, port);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    if (connection < 0 || bind(connection, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
        connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

// Blocks until the other side closes. An error ends the loop in the same way, so a cut answer
// comes back as far as it got. The socket stays open.
std::string ReadAll(int socket) {
    std::string all;
    std::array<char, 4096> block;
    for (ssize_t count = 0; (count = recv(socket, block.data(), block.size(), 0)) > 0;) all.append(block.data(), count);
    return all;
}

// Takes a share from 0 to 1 and rounds the place down: among 11 values, 0.95 gives 9.5 and so
// index 9.
double Quantile(const std::vector<double>& sorted, double share) {
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(share * (sorted.size() - 1))];
}

}  // namespace support
