/// Offers a service over HTTP.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/online/service.hpp"

namespace server {

class Processor;
class Reception;

class HttpServer {
public:
    /// Takes the port, or any free one for 0. Throws `std::runtime_error` when it cannot.
    HttpServer(engine::online::Service& service, const std::string& host, int wantedPort);
    ~HttpServer();

    int Port() const { return port; }

    /// Answers requests until the condition holds, and then finishes those under way.
    void ServeUntil(const std::function<bool()>& shouldStop);

private:
    void Work(std::stop_token stop);

    std::unique_ptr<Processor> processor;
    std::unique_ptr<Reception> reception;
    int port = 0;

    std::mutex queueMutex;
    std::condition_variable_any queued;
    std::deque<std::pair<std::uint64_t, std::string>> queue;
    /// Last, so that they end first.
    std::vector<std::jthread> workers;
};

}  // namespace server
