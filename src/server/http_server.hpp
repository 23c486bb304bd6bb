/// Offers a service over HTTP.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/online/service.hpp"

namespace httplib {
class Server;
}

namespace server {

class HttpServer {
public:
    /// Takes the port, or any free one for 0. Throws `std::runtime_error` when it cannot.
    HttpServer(engine::online::Service& service, const std::string& host, int wantedPort);
    ~HttpServer();

    int Port() const { return port; }

    /// Answers requests until the condition holds, and then finishes those under way.
    void ServeUntil(const std::function<bool()>& shouldStop);

private:
    std::unique_ptr<httplib::Server> http;
    int port = 0;
};

}  // namespace server
