#include "server/http_server.hpp"

#include <httplib.h>

#include <array>
#include <future>
#include <iostream>

#include "engine/core/format.hpp"
#include "engine/online/bounded_stream.hpp"
#include "engine/online/rules.hpp"
#include "server/api.hpp"

namespace server {
namespace {

using namespace std::chrono_literals;
using Outcome = httplib::Server::HandlerResponse;

/// Most of them only wait for a client; the store takes one call at a time.
constexpr std::size_t threadCount = 32;
constexpr int waitingConnections = 256;
constexpr auto patienceWithClient = 5s;

/// Serves one request for each connection, so that a refused, unread body is never taken for the next request.
class BoundedServer final : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override {
        engine::online::BoundedStream stream(socket, nullptr, patienceWithClient);
        bool closedByClient = false;
        const bool answered = process_request(stream, true, closedByClient, nullptr);

        // Closing on unread bytes would reset the connection, and the answer might be lost with it.
        shutdown(socket, SHUT_WR);
        std::array<char, 4096> unread;
        while (answered && stream.read(unread.data(), unread.size()) > 0) {
        }
        close(socket);
        return answered;
    }
};

Request Translate(const httplib::Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string authorization = request.get_header_value("Authorization");
    return {.method = request.method,
            .path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .token = authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : "",
            .body = request.body};
}

void Send(const Answer& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body.Dump(), "application/json");
    if (answer.status >= 500) std::cerr << answer.body.Dump() + '\n';
}

/// The library limits only a body whose length is announced and that is not compressed, so no other is read at all.
std::optional<Answer> Screen(const httplib::Request& request) {
    if (request.method != "GET" && request.method != "POST") return Refusal(405, "only GET and POST are served");
    if (request.has_header("Content-Encoding")) return Refusal(415, "a body must not be compressed");
    if (request.has_header("Range")) return Refusal(400, "answers come whole");
    if (request.has_header("Transfer-Encoding") ||
        (request.method == "POST" && !request.has_header("Content-Length"))) {
        return Refusal(411, "a body needs a Content-Length");
    }
    return std::nullopt;
}

Outcome RefuseUnreadable(const httplib::Request& request, httplib::Response& response) {
    const std::optional<Answer> refusal = Screen(request);
    if (refusal) Send(*refusal, response);
    return refusal ? Outcome::Handled : Outcome::Unhandled;
}

/// What the library turns down by itself has a status but no reason yet.
void AddMissingReason(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    const char* reason = response.status == 413  ? "the body is too large"
                         : response.status < 500 ? "the request is malformed"
                                                 : "the request could not be served";
    Send(Refusal(response.status, reason), response);
}

}  // namespace

HttpServer::HttpServer(engine::online::Service& service, const std::string& host, int wantedPort)
    : http(std::make_unique<BoundedServer>()) {
    const auto respond = [&service](const httplib::Request& request, httplib::Response& response) {
        Send(Respond(service, Translate(request)), response);
    };
    // The bound keeps the pattern matcher, which recurses for each letter, shallow.
    const std::string anyPath = "/.{0,200}";
    http->Get(anyPath, respond).Post(anyPath, respond);
    http->set_pre_routing_handler(RefuseUnreadable);
    http->set_error_handler(AddMissingReason);
    http->set_payload_max_length(engine::online::mostBodyBytes);
    http->set_tcp_nodelay(true);
    http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(threadCount).release(); };

    // Unlike the library's default, this allows a quick restart but not a second server on the same port.
    const auto listener = std::make_shared<int>(-1);
    http->set_socket_options([listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    port = wantedPort == 0 ? http->bind_to_any_port(host) : http->bind_to_port(host, wantedPort) ? wantedPort : -1;
    if (port < 0) throw std::runtime_error(engine::Format("Cannot listen on {}, port {}.", host, wantedPort));
    // The library lets only five connections wait.
    listen(*listener, waitingConnections);
}

HttpServer::~HttpServer() = default;

void HttpServer::ServeUntil(const std::function<bool()>& shouldStop) {
    std::future<bool> serving = std::async(std::launch::async, [this] { return http->listen_after_bind(); });
    bool stopped = false;
    while (serving.wait_for(50ms) == std::future_status::timeout) {
        if (stopped || !shouldStop() || !http->is_running()) continue;
        http->stop();
        stopped = true;
    }
    if (!stopped) throw std::runtime_error("The server can no longer accept connections.");
}

}  // namespace server
