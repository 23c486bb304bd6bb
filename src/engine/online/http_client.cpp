#include "engine/online/http_client.hpp"

#include <httplib.h>

#include <thread>

#include "engine/core/format.hpp"
#include "engine/online/bounded_stream.hpp"
#include "engine/online/online_error.hpp"
#include "engine/online/rules.hpp"

namespace engine::online {
namespace {

/// Writing to a connection that the other side has closed would otherwise end the whole program.
void BlockBrokenPipeSignalOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

template <class Library>
class BoundedClient final : public Library {
public:
    BoundedClient(const ServerAddress& address, std::chrono::milliseconds patience)
        : Library(address.host, address.port), patience(patience) {}

private:
    bool process_socket(const typename Library::Socket& socket,
                        std::function<bool(httplib::Stream&)> exchange) override {
        BoundedStream stream(socket.sock, socket.ssl, patience);
        return exchange(stream);
    }

    const std::chrono::milliseconds patience;
};

std::unique_ptr<httplib::ClientImpl> MakeClient(const ServerAddress& address, std::chrono::milliseconds patience) {
    if (!address.secure) return std::make_unique<BoundedClient<httplib::ClientImpl>>(address, patience);
    auto client = std::make_unique<BoundedClient<httplib::SSLClient>>(address, patience);
    client->enable_server_certificate_verification(true);
    return client;
}

std::string Explain(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection:
        case httplib::Error::ConnectionTimeout: return "cannot be reached";
        case httplib::Error::SSLServerVerification: return "has a certificate that is not trusted";
        case httplib::Error::Canceled: return "sent too long an answer";
        default: return Format("did not answer ({})", httplib::to_string(error));
    }
}

}  // namespace

/// Shuts an exchange's socket once time is up or the client is abandoned. The library's own time-outs start anew with
/// every byte, and its way of stopping waits for a connection attempt to end.
class HttpClient::Watchdog {
public:
    explicit Watchdog(HttpClient& watched) : client(watched), thread([this](std::stop_token done) { Guard(done); }) {}

    ~Watchdog() {
        thread.request_stop();
        thread.join();
        if (socket >= 0) close(socket);
    }

    /// Keeps a descriptor of its own, because the library may close its one at any moment.
    void Watch(int newSocket) {
        const std::scoped_lock lock(client.mutex);
        if (socket >= 0) close(socket);
        socket = fcntl(newSocket, F_DUPFD_CLOEXEC, 0);
    }

private:
    void Guard(std::stop_token done) {
        std::unique_lock lock(client.mutex);
        client.abandonment.wait_for(lock, done, client.patience, [this] { return client.abandoned; });
        // Again and again: the socket may not be connected yet, and a host with several addresses gets several.
        while (!done.stop_requested()) {
            if (socket >= 0) shutdown(socket, SHUT_RDWR);
            client.abandonment.wait_for(lock, done, std::chrono::milliseconds(5), [] { return false; });
        }
    }

    HttpClient& client;
    int socket = -1;
    std::jthread thread;
};

HttpClient::HttpClient(ServerAddress server, std::chrono::milliseconds timeout)
    : address(std::move(server)), patience(timeout) {}

HttpAnswer HttpClient::Send(const HttpRequest& request) {
    if (const std::scoped_lock lock(mutex); abandoned) {
        throw OnlineError(OnlineFailure::Unavailable, "the call was abandoned");
    }
    BlockBrokenPipeSignalOnThisThread();

    HttpAnswer answer;
    httplib::Request outgoing;
    outgoing.method = request.method;
    outgoing.path = address.prefix + request.path;
    outgoing.body = request.body;
    if (!request.body.empty()) outgoing.set_header("Content-Type", "application/json");
    if (!request.token.empty()) outgoing.set_header("Authorization", "Bearer " + request.token);
    outgoing.content_receiver = [&](const char* bytes, std::size_t count, std::uint64_t, std::uint64_t) {
        answer.body.append(bytes, count);
        return answer.body.size() <= mostBodyBytes;
    };

    Watchdog watchdog(*this);
    const auto client = MakeClient(address, patience);
    client->set_socket_options([&](int socket) { watchdog.Watch(socket); });
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(patience);
    client->set_read_timeout(patience);
    client->set_write_timeout(patience);

    const httplib::Result result = client->send(outgoing);
    if (!result) throw OnlineError(OnlineFailure::Unavailable, Format("{} {}", address.host, Explain(result.error())));
    answer.status = result->status;
    return answer;
}

void HttpClient::Abandon() {
    const std::scoped_lock lock(mutex);
    abandoned = true;
    abandonment.notify_all();
}

}  // namespace engine::online
