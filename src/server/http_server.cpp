#include "server/http_server.hpp"

#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <iostream>
#include <mutex>

#include "engine/core/format.hpp"
#include "server/api.hpp"
#include "server/line.hpp"
#include "server/lobby.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

/// They never wait for a client, only for the store, which takes one call at a time.
constexpr int workerCount = 4;
constexpr int waitingConnections = 4096;
/// Descriptors kept for the database and the like.
constexpr rlim_t descriptorsSpared = 64;
constexpr std::chrono::seconds graceOnStop{1};
constexpr std::chrono::milliseconds afterGivingUp{500};

/// Many idle connections need many descriptors, so the server takes all that it may.
std::size_t RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur > 2 * descriptorsSpared ? limit.rlim_cur - descriptorsSpared : descriptorsSpared;
}

/// Unlike the usual default, this allows a quick restart but not a second server on the same port.
asio::ip::tcp::acceptor Listen(asio::io_context& network, const std::string& host, int wantedPort) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(wantedPort).c_str(), &hints, &found) != 0) found = nullptr;
    int listener = -1;
    int family = AF_INET;
    for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
        listener = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        family = address->ai_family;
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listener, address->ai_addr, address->ai_addrlen) != 0 || listen(listener, waitingConnections) != 0) {
            close(listener);
            listener = -1;
        }
    }
    if (found) freeaddrinfo(found);
    if (listener < 0) throw std::runtime_error(engine::Format("Cannot listen on {}, port {}.", host, wantedPort));
    return {network, family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), listener};
}

}  // namespace

HttpServer::HttpServer(engine::online::Service& service, const std::string& host, int wantedPort, ServerLimits limits,
                       std::function<void()> giveUpCalls)
    : giveUp(std::move(giveUpCalls)) {
    // A failure is logged once while it lasts, until a write succeeds, so that a full disk does not fill the log too.
    const auto lastLogged = std::make_shared<std::pair<std::mutex, std::string>>();
    const auto respond = [&service, lastLogged](const Request& request) {
        const Answer answer = Respond(service, request);
        const bool wrote = answer.status == 200 && request.method == "POST";
        if (answer.status < 500 && !wrote) return answer;
        const std::scoped_lock lock(lastLogged->first);
        const std::string failure = wrote ? "" : answer.body.Dump();
        if (std::exchange(lastLogged->second, failure) != failure && !wrote) std::cerr << failure + '\n';
        return answer;
    };

    asio::ip::tcp::acceptor acceptor = Listen(network, host, wantedPort);
    port = acceptor.local_endpoint().port();
    limits.connections = std::min(limits.connections, RaiseDescriptorLimit());
    line = std::make_unique<Line>(limits.waiting, workerCount, respond);
    lobby = std::make_unique<Lobby>(std::move(acceptor), limits, *line);
    lobby->Start();
    networkThread = std::jthread([this] {
        const auto work = asio::make_work_guard(network);
        network.run();
    });
}

HttpServer::~HttpServer() {
    network.stop();
    networkThread = {};
    // The workers end before the connections that their answers would go to.
    line.reset();
    lobby.reset();
}

void HttpServer::ServeUntil(const std::function<bool()>& shouldStop) {
    while (!shouldStop()) std::this_thread::sleep_for(std::chrono::milliseconds(50));

    asio::post(network, [this] {
        // Each connection takes its request back from the line and answers it.
        lobby->Stop();
        line->Close();
    });
    const auto answerUntil = [this](Clock::time_point end) {
        while (lobby->Owed() > 0 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    answerUntil(Clock::now() + graceOnStop);
    if (lobby->Owed() > 0) giveUp();
    answerUntil(Clock::now() + afterGivingUp);
}

}  // namespace server
