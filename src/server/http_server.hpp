/// Offers a service over HTTP: one thread holds every connection, and a few workers carry out whole requests.
#pragma once

#include <boost/asio/io_context.hpp>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/online/service.hpp"
#include "server/limits.hpp"

namespace server {

class Line;
class Lobby;

class HttpServer {
public:
    /// Takes the port, or any free one for 0. Throws `std::runtime_error` when it cannot. `giveUp` makes the calls
    /// under way on the service end soon, when the server stops and they take too long.
    HttpServer(engine::online::Service& service, const std::string& host, int wantedPort, ServerLimits limits,
               std::function<void()> giveUp);
    ~HttpServer();

    int Port() const { return port; }

    /// Answers requests until the condition holds. Then what is in line is answered 503, and the requests under way
    /// get a second; those still unanswered then are given up.
    void ServeUntil(const std::function<bool()>& shouldStop);

private:
    const std::function<void()> giveUp;
    int port = 0;
    boost::asio::io_context network{1};
    std::unique_ptr<Line> line;
    std::unique_ptr<Lobby> lobby;
    std::jthread networkThread;
};

}  // namespace server
