#include "server/http_server.hpp"

#include <httplib.h>
#include <netdb.h>
#include <sys/resource.h>

#include <iostream>

#include "engine/core/format.hpp"
#include "engine/online/rules.hpp"
#include "server/api.hpp"
#include "server/reception.hpp"

namespace server {
namespace {

/// They never wait for a client, only for the store, which takes one call at a time.
constexpr int workerCount = 4;
constexpr int waitingConnections = 1024;
/// Descriptors kept for the database and the like.
constexpr rlim_t descriptorsSpared = 64;

/// A request that has fully arrived, and the answer as the library writes it.
class Exchange final : public httplib::Stream {
public:
    explicit Exchange(const std::string& request) : request(request) {}

    ssize_t read(char* bytes, std::size_t count) override {
        const std::size_t taken = request.copy(bytes, count, position);
        position += taken;
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* bytes, std::size_t count) override {
        answer.append(bytes, count);
        return static_cast<ssize_t>(count);
    }
    bool is_readable() const override { return position < request.size(); }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return INVALID_SOCKET; }
    // Nobody needs to know the addresses.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

    std::string answer;

private:
    const std::string& request;
    std::size_t position = 0;
};

Request Translate(const httplib::Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const auto authorization = request.headers.find("Authorization");
    // The whole value, so that a token with a NUL in it is not cut short and taken for another.
    const std::string token = authorization == request.headers.end() ? "" : authorization->second;
    return {.method = request.method,
            .path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .token = token.starts_with(scheme) ? token.substr(scheme.size()) : "",
            .body = request.body};
}

void Send(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body.Dump(), "application/json");
}

/// What the library turns down by itself has a status but no reason yet.
void AddMissingReason(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    const char* reason = response.status == 413  ? "the body is too large"
                         : response.status < 500 ? "the request is malformed"
                                                 : "the request could not be served";
    Send(Refusal(response.status, reason), response);
}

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
int Listen(const std::string& host, int wantedPort, int& port) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(wantedPort).c_str(), &hints, &found) != 0) return -1;
    int listener = -1;
    for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
        listener = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listener, address->ai_addr, address->ai_addrlen) != 0 || listen(listener, waitingConnections) != 0) {
            close(listener);
            listener = -1;
        }
    }
    freeaddrinfo(found);

    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (listener >= 0 && getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
        port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                 : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    }
    return listener;
}

}  // namespace

/// The library, for reading requests that have fully arrived and for writing their answers.
class Processor final : public httplib::Server {
public:
    std::string Process(const std::string& request) {
        Exchange exchange(request);
        bool closedByClient = false;
        process_request(exchange, true, closedByClient, nullptr);
        return std::move(exchange.answer);
    }
};

HttpServer::HttpServer(engine::online::Service& service, const std::string& host, int wantedPort)
    : processor(std::make_unique<Processor>()) {
    // A failure is logged once while it lasts, until a write succeeds, so that a full disk does not fill the log too.
    const auto lastLogged = std::make_shared<std::pair<std::mutex, std::string>>();
    const auto respond = [&service, lastLogged](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = Respond(service, Translate(request));
        Send(answer, response);
        const bool wrote = answer.status == 200 && request.method == "POST";
        if (answer.status < 500 && !wrote) return;
        const std::scoped_lock lock(lastLogged->first);
        const std::string failure = wrote ? "" : response.body;
        if (std::exchange(lastLogged->second, failure) != failure && !wrote) std::cerr << failure + '\n';
    };
    // The bound keeps the pattern matcher, which recurses for each letter, shallow.
    const std::string anyPath = "/.{0,200}";
    processor->Get(anyPath, respond).Post(anyPath, respond);
    processor->set_error_handler(AddMissingReason);
    processor->set_payload_max_length(engine::online::mostBodyBytes);

    const int listener = Listen(host, wantedPort, port);
    if (listener < 0) throw std::runtime_error(engine::Format("Cannot listen on {}, port {}.", host, wantedPort));
    ReceptionLimits limits;
    limits.connections = std::min(limits.connections, RaiseDescriptorLimit());
    reception = std::make_unique<Reception>(listener, limits, [this](std::uint64_t id, std::string request) {
        {
            const std::scoped_lock lock(queueMutex);
            queue.emplace_back(id, std::move(request));
        }
        queued.notify_one();
    });
    for (int i = 0; i < workerCount; ++i) workers.emplace_back([this](std::stop_token stop) { Work(stop); });
}

HttpServer::~HttpServer() {
    // All are told before any is waited for: a worker that is not told goes on taking requests from the line while
    // the one before it finishes.
    for (std::jthread& worker : workers) worker.request_stop();
    workers.clear();
}

void HttpServer::ServeUntil(const std::function<bool()>& shouldStop) { reception->ServeUntil(shouldStop); }

void HttpServer::Work(std::stop_token stop) {
    while (true) {
        std::unique_lock lock(queueMutex);
        // Once the server stops, what still waits in line is dropped unanswered rather than carried out.
        if (!queued.wait(lock, stop, [this] { return !queue.empty(); }) || stop.stop_requested()) return;
        auto [id, request] = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        reception->Answer(id, processor->Process(request));
    }
}

}  // namespace server
