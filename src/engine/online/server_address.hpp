/// Where a server is. Tokens travel to it, so plain http is good only for this machine itself.
#pragma once

#include <string>

namespace engine::online {

struct ServerAddress {
    /// Takes "https://host[:port][/path]", or the same with http and a loopback host. Throws `OnlineError` otherwise.
    static ServerAddress Parse(const std::string& address);

    bool secure = true;
    std::string host;
    int port = 0;
    /// Goes before every path. Empty, or with a slash at its start and none at its end.
    std::string prefix;
};

}  // namespace engine::online
