/// One HTTP exchange at a time with one server. Certificates are verified, redirections are not followed, and no
/// exchange outlasts the time-out, however slowly the other side drips its answer.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/online/server_address.hpp"

namespace engine::online {

struct HttpRequest {
    std::string method;
    std::string path;
    /// Empty for none.
    std::string token;
    std::string body;
};

struct HttpAnswer {
    int status = 0;
    std::string body;
};

class HttpClient {
public:
    HttpClient(ServerAddress server, std::chrono::milliseconds timeout);

    /// Throws `OnlineError` when no whole answer comes.
    HttpAnswer Send(const HttpRequest& request);
    /// From any thread: breaks off the exchange under way and refuses all later ones.
    void Abandon();

private:
    class Watchdog;

    const ServerAddress address;
    const std::chrono::milliseconds patience;

    std::mutex mutex;
    std::condition_variable_any abandonment;
    bool abandoned = false;
};

}  // namespace engine::online
