#include "engine/online/bounded_stream.hpp"

#include <poll.h>

#include <algorithm>

namespace engine::online {

using Clock = std::chrono::steady_clock;

BoundedStream::BoundedStream(int socket, SSL* tls, std::chrono::milliseconds patience)
    : descriptor(socket), tls(tls), deadline(Clock::now() + patience) {}

ssize_t BoundedStream::read(char* bytes, std::size_t count) {
    // The library reads lines letter by letter, and a body in blocks.
    if (count == 1 && ++lineBytes > mostLineBytes) return -1;
    if (!is_readable()) return -1;
    return tls ? SSL_read(tls, bytes, static_cast<int>(count)) : recv(descriptor, bytes, count, MSG_DONTWAIT);
}

ssize_t BoundedStream::write(const char* bytes, std::size_t count) {
    if (!is_writable()) return -1;
    if (!tls) return send(descriptor, bytes, count, MSG_DONTWAIT | MSG_NOSIGNAL);
    const int written = SSL_write(tls, bytes, static_cast<int>(count));
    return written > 0 ? written : -1;
}

bool BoundedStream::is_readable() const {
    return Clock::now() < deadline && ((tls && SSL_pending(tls) > 0) || AwaitSocket(POLLIN));
}

// What needs no waiting is written even after the deadline, so that a slow request still hears its refusal.
bool BoundedStream::is_writable() const { return AwaitSocket(POLLOUT); }

bool BoundedStream::AwaitSocket(short readiness) const {
    pollfd watched{.fd = descriptor, .events = readiness};
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = poll(&watched, 1, std::max(static_cast<int>(left.count()), 0));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

}  // namespace engine::online
