#include "support/fake_server.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/core/format.hpp"

namespace support {
namespace {

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int OpenSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

bool Write(int connection, const std::string& bytes) {
    return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

std::string ReadToEnd(int connection) {
    std::string all;
    char block[4096];
    for (ssize_t count = 0; (count = read(connection, block, sizeof block)) > 0;) all.append(block, count);
    return all;
}

}  // namespace

FakeServer::FakeServer(Manner manner, std::string reply) : listener(OpenSocket()) {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, general, size) != 0 || getsockname(listener, general, &size) != 0) {
        throw std::runtime_error("No port is free");
    }
    port = ntohs(address.sin_port);
    if (manner == Manner::Down) return;
    listen(listener, 16);
    thread = std::jthread([=, this](std::stop_token stop) { Serve(stop, manner, reply); });
}

FakeServer::~FakeServer() {
    shutdown(listener, SHUT_RDWR);
    thread = {};
    close(listener);
}

void FakeServer::Serve(std::stop_token stop, Manner manner, const std::string& reply) {
    for (int connection = 0; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(connection)) {
        char first = 0;
        if (read(connection, &first, 1) != 1) continue;
        ++requests;
        requests.notify_all();

        Write(connection, reply);
        while (manner == Manner::Drips && !stop.stop_requested() && Write(connection, "x")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (manner == Manner::Answers) shutdown(connection, SHUT_WR);
        ReadToEnd(connection);
    }
}

std::string HttpReply(int status, const std::string& body) {
    return engine::Format("HTTP/1.1 {} Whatever\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::string Chunked(const std::string& body) {
    std::string chunks;
    for (std::size_t start = 0; start < body.size(); start += 4096) {
        const std::string chunk = body.substr(start, 4096);
        chunks += engine::Format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    return chunks + "0\r\n\r\n";
}

std::string SendRaw(int port, const std::string& request) {
    const int connection = OpenSocket();
    const sockaddr_in address = Loopback(port);
    const bool sent = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      Write(connection, request);
    const std::string answer = sent ? ReadToEnd(connection) : "";
    close(connection);
    return answer;
}

int SendUnread(int port, const std::string& request) {
    const int connection = OpenSocket();
    const sockaddr_in address = Loopback(port);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !Write(connection, request)) {
        close(connection);
        throw std::runtime_error("Cannot send a request.");
    }
    return connection;
}

}  // namespace support
