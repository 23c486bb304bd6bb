/// The meaning of each request, as docs/server.md lists them. Knows nothing of sockets.
#pragma once

#include <map>
#include <string>

#include "engine/online/service.hpp"

namespace server {

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string token;
    std::string body;
};

struct Answer {
    int status = 200;
    engine::Json body;
};

Answer Respond(engine::online::Service& service, const Request& request);

/// For a request that HTTP itself has a status against.
Answer Refusal(int status, const std::string& reason);

}  // namespace server
