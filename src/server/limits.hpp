/// How much the server takes on at once, and for how long.
#pragma once

#include <chrono>
#include <cstddef>

namespace server {

/// Beyond this a body is large. Every one of the game's bodies is smaller, but for a long batch of events.
constexpr std::size_t lightBodyBytes = 4096;

struct ServerLimits {
    /// Whose requests are arriving or in line at once. Past it, the oldest connection whose request has taken over a
    /// second to arrive, or whose body waits for room, gives way with a 503; while there is none, newcomers wait in the
    /// kernel's queue. Answers being written are bounded by their time and by the descriptors.
    std::size_t connections = 8192;
    /// Of them from one address, by the same rule, but a newcomer that finds no room is answered 503; 0 for no bound.
    std::size_t connectionsPerAddress = 0;
    /// Of large bodies, from when their length is announced until they are answered. A body waits, unread, for its
    /// room. A light one never waits: each connection held may have one, so that a crowd of large bodies never holds up
    /// a player, and light bodies hold at most `connections` times `lightBodyBytes`.
    std::size_t heldBytes = 32 << 20;
    /// Whole requests waiting for a worker. Past it, a request is answered 503 at once.
    std::size_t waiting = 256;
    /// For the whole request, from the moment it is accepted until a worker takes it up.
    std::chrono::milliseconds patience{5000};
    /// For an answer to be taken, counted from when it is ready.
    std::chrono::milliseconds answerPatience{1000};
};

}  // namespace server
