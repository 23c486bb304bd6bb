#include "support/slow_clients.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace support {
namespace {

constexpr std::string_view start = "POST /v1/boards/Highscore/scores HTTP/1.1\r\nContent-Length: 12\r\n";

/// Whether the server has answered or closed its end, so that this client's turn is over.
bool IsOver(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN};
    return poll(&watched, 1, 0) != 0;
}

}  // namespace

SlowClients::SlowClients(int serverPort, int count, int addresses)
    : port(serverPort), addressCount(addresses > 0 ? addresses : count), sockets(count, -1) {
    for (int client = 0; client < count; ++client) Open(client);
}

SlowClients::~SlowClients() {
    for (const int socket : sockets) close(socket);
}

void SlowClients::Drip() {
    for (const int socket : sockets) send(socket, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

void SlowClients::Replace() {
    for (int client = 0; client < std::ssize(sockets); ++client) {
        if (!IsOver(sockets[client])) continue;
        close(sockets[client]);
        Open(client);
        ++reopened;
    }
}

int SlowClients::OpenCount() const {
    int open = 0;
    for (const int socket : sockets) open += IsOver(socket) ? 0 : 1;
    return open;
}

void SlowClients::Open(int client) {
    // 127.0.0.2, 127.0.0.3 and so on: all of 127/8 is this machine.
    const auto address = [](std::uint32_t host, int port) {
        return sockaddr_in{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(host)}};
    };
    const sockaddr_in own = address(INADDR_LOOPBACK + 1 + client % addressCount, 0),
                      server = address(INADDR_LOOPBACK, port);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 ||
        send(socket, start.data(), start.size(), MSG_NOSIGNAL) != std::ssize(start)) {
        close(socket);
        throw std::runtime_error("A slow client cannot connect.");
    }
    sockets[client] = socket;
}

}  // namespace support
