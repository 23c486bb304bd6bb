/// One HTTP exchange at a time with one server. Certificates and host names are verified, redirections are not
/// followed, an answer may be only so large, and no exchange outlasts the time-out, however slowly the other side drips
/// its answer.
#pragma once

#include <chrono>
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
    /// How long the server asked to be left alone, from its Retry-After; zero where it named no time.
    std::chrono::seconds retryAfter{0};
};

class HttpClient {
public:
    /// `trustedCertificates` names a file of the certificates to trust in place of the system's, as for a server of a
    /// test's own. Empty: the system's.
    HttpClient(ServerAddress server, std::chrono::milliseconds timeout, std::string trustedCertificates = {});

    /// Throws `NoAnswer` when no whole answer comes (`TurnedAway` where the server let the connection go), and
    /// `OnlineError` for one that must not be taken.
    HttpAnswer Send(const HttpRequest& request);
    /// From any thread: breaks off the exchange under way and refuses all later ones.
    void Abandon();

private:
    class Transfer;

    const ServerAddress address;
    const std::chrono::milliseconds patience;
    const std::string certificates;

    std::mutex mutex;
    bool abandoned = false;
    Transfer* underWay = nullptr;
};

}  // namespace engine::online
