/// One HTTP exchange over a socket, with the limits that the HTTP library lacks. Left to itself it reads lines of any
/// length for any time, and a long status line overflows the stack of its pattern matcher.
#pragma once

#include <httplib.h>

#include <chrono>

namespace engine::online {

class BoundedStream final : public httplib::Stream {
public:
    /// Of all that is not the body: the first line, the headers and the lengths of chunks.
    static constexpr std::size_t mostLineBytes = 8192;

    /// `tls` is null for plain HTTP. The stream owns neither it nor the socket.
    BoundedStream(int socket, SSL* tls, std::chrono::milliseconds patience);

    ssize_t read(char* bytes, std::size_t count) override;
    ssize_t write(const char* bytes, std::size_t count) override;
    bool is_readable() const override;
    bool is_writable() const override;
    socket_t socket() const override { return descriptor; }

    // Nobody needs to know the addresses.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    bool AwaitSocket(short readiness) const;

    const int descriptor;
    SSL* const tls;
    const std::chrono::steady_clock::time_point deadline;
    std::size_t lineBytes = 0;
};

}  // namespace engine::online
