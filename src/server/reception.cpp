/*
 * Runs all connections on one thread around an epoll instance. A connection goes from Receiving to
 * Working once its request is whole and handed over, then to Sending when its answer comes back,
 * and to Draining until the client closes. Refused and late requests skip Working. Other threads
 * touch only the list of answers, under its mutex, and wake the loop through an eventfd;
 * everything else belongs to the serving thread. `receivedBytes` counts the bytes of connections
 * in Receiving alone, so each way out of that phase must subtract them.
 */
#include "server/reception.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ranges>
#include <span>
#include <stdexcept>

#include "engine/core/format.hpp"
#include "server/request_head.hpp"

namespace server {
namespace {

// Connections are numbered from 2, so these two never collide with one.
constexpr std::uint64_t listenerId = 0;
constexpr std::uint64_t wakeUpId = 1;
/// So that a flood of connections does not keep the others from being read.
constexpr int acceptsAtOnce = 64;
// What a single read leaves in the socket is reported again by the next wait, as epoll is
// level-triggered here.
constexpr std::size_t readAtOnce = 16 << 10;

/// Of the peer, without the port.
std::string AddressOf(const sockaddr_storage& peer) {
    // The raw bytes serve as a key, 4 for IPv4 and 16 for IPv6, and are not readable text.
    if (peer.ss_family == AF_INET) {
        const auto& address = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
        return {reinterpret_cast<const char*>(&address), sizeof address};
    }
    if (peer.ss_family == AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        return {reinterpret_cast<const char*>(&address), sizeof address};
    }
    // Peers of any other family share the empty key, and so one bound.
    return {};
}

}  // namespace

Reception::Reception(int listeningSocket, ReceptionLimits wanted, HandOver whenComplete)
    : listener(listeningSocket),
      events(epoll_create1(EPOLL_CLOEXEC)),
      wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      limits(wanted),
      handOver(std::move(whenComplete)) {
    epoll_event listening{.events = EPOLLIN, .data = {.u64 = listenerId}};
    epoll_event woken{.events = EPOLLIN, .data = {.u64 = wakeUpId}};
    if (events < 0 || wakeUp < 0 || epoll_ctl(events, EPOLL_CTL_ADD, listener, &listening) != 0 ||
        epoll_ctl(events, EPOLL_CTL_ADD, wakeUp, &woken) != 0) {
        throw std::runtime_error("The server cannot watch its connections.");
    }
}

Reception::~Reception() {
    while (!connections.empty()) Close(connections.begin()->first);
    close(wakeUp);
    close(events);
    close(listener);
}

// The answer is in the list before the wake-up is written, so the serving thread finds it when it
// wakes. A write that fails because the counter is full does no harm, as the eventfd is then
// readable anyway.
void Reception::Answer(std::uint64_t request, std::string bytes) {
    {
        const std::scoped_lock lock(answerMutex);
        answers.emplace_back(request, std::move(bytes));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeUp, &one, sizeof one);
}

void Reception::ServeUntil(const std::function<bool()>& shouldStop) {
    while (!shouldStop()) Wait(50);

    // No more requests are taken, and those not yet whole are dropped.
    epoll_ctl(events, EPOLL_CTL_DEL, listener, nullptr);
    // Collected first, because `Close` erases from the map that is being walked.
    std::vector<std::uint64_t> unfinished;
    for (const auto& [id, connection] : connections) {
        if (connection.phase == Phase::Receiving || connection.phase == Phase::Draining) unfinished.push_back(id);
    }
    for (const std::uint64_t id : unfinished) Close(id);
    // Working and Sending connections keep being served in short waits until none is left or the
    // second is over.
    const Clock::time_point end = Clock::now() + std::chrono::seconds(1);
    while (AnyUnanswered() && Clock::now() < end) Wait(10);
}

void Reception::Wait(int milliseconds) {
    std::array<epoll_event, 256> ready;
    const int count = epoll_wait(events, ready.data(), ready.size(), milliseconds);
    // A signal is no failure: the count of -1 becomes 0 below, and the caller soon checks its
    // condition again.
    if (count < 0 && errno != EINTR) throw std::runtime_error("The server can no longer wait for its connections.");

    for (const epoll_event& event : std::span(ready.data(), std::max(count, 0))) {
        // An event may belong to a connection that an earlier event of the same batch closed.
        // Numbers are not reused, so the lookup then finds nothing.
        const std::uint64_t id = event.data.u64;
        if (id == listenerId) {
            AcceptAll();
        } else if (id == wakeUpId) {
            TakeAnswers();
        } else if (const auto found = connections.find(id); found != connections.end()) {
            Connection& connection = found->second;
            // One handler at most runs for each event, since it may have closed the connection and
            // left the reference dangling.
            if (connection.phase == Phase::Receiving)
                Receive(id, connection);
            else if (connection.phase == Phase::Sending)
                Send(id, connection);
            else if (connection.phase == Phase::Draining)
                Drain(id, connection);
        }
    }
    // Runs after waits without events too, so a silent client is noticed once the timeout has
    // passed.
    CloseOverdue();
}

void Reception::AcceptAll() {
    for (int accepted = 0; accepted < acceptsAtOnce; ++accepted) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // Usually the queue is simply empty, which ends the round.
        if (socket < 0) {
            // Out of descriptors: the oldest gives way, and the newcomer waits in the queue for its turn.
            if ((errno == EMFILE || errno == ENFILE) && CloseOldest(std::views::keys(connections))) continue;
            return;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);

        // Numbers only rise, so the order of the map and of each address's set is the order of
        // arrival. `CloseOldest` relies on this.
        const std::uint64_t id = nextId++;
        Connection& connection = connections[id];
        connection.socket = socket;
        connection.address = AddressOf(peer);
        connection.deadline = Clock::now() + limits.patience;
        Watch(id, connection, EPOLLIN);

        // The entry has to exist before anything is closed below, because `Close` looks up the
        // address without checking.
        std::set<std::uint64_t>& neighbours = byAddress[connection.address];
        neighbours.insert(id);
        // With a bound of 64, the 65th connection closes the oldest that is not Working. If all
        // the others are Working, that is the newcomer itself.
        while (neighbours.size() > limits.connectionsPerAddress && CloseOldest(neighbours)) {
        }
        while (connections.size() > limits.connections && CloseOldest(std::views::keys(connections))) {
        }
    }
}

// Reads one block, then judges everything received so far from the start.
void Reception::Receive(std::uint64_t id, Connection& connection) {
    std::array<char, readAtOnce> block;
    const ssize_t count = recv(connection.socket, block.data(), block.size(), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // A client that gives up before its request is whole gets no answer.
    if (count <= 0) return Close(id);

    connection.bytes.append(block.data(), count);
    receivedBytes += count;
    const Examination examination = Examine(connection.bytes);
    using enum Examination::Verdict;
    // The phase is still Receiving here, so `StartSending` takes the bytes off the total.
    if (examination.verdict == Refused) return StartSending(id, connection, WireForm(examination.refusal));
    if (examination.verdict == Complete) {
        // The whole buffer is subtracted before it is cut, since bytes beyond the request were
        // counted as well. The new phase keeps `Close` from subtracting them again.
        receivedBytes -= connection.bytes.size();
        connection.bytes.resize(examination.length);
        connection.phase = Phase::Working;
        // Watching ends and the phase changes before the request leaves, so the connection is
        // ready for its answer however soon that comes.
        Watch(id, connection, 0);
        return handOver(id, std::exchange(connection.bytes, {}));
    }
    // Sent once per connection, although later blocks of the same request are examined with the
    // same result.
    if (examination.expectsContinue && !connection.continued) {
        constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        connection.continued = true;
        send(connection.socket, goOn.data(), goOn.size(), MSG_NOSIGNAL);
    }
    // The connection closed may be this very one, so nothing may use it after this loop.
    while (receivedBytes > limits.receivedBytes && CloseOldest(std::views::keys(connections))) {
    }
}

// The bytes read are thrown away. The end of the stream or an error closes the connection, and so
// does its deadline if the client never finishes.
void Reception::Drain(std::uint64_t id, Connection& connection) {
    std::array<char, readAtOnce> block;
    const ssize_t count = recv(connection.socket, block.data(), block.size(), 0);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) Close(id);
}

// Takes answers from workers and refusals alike. The first part goes out at once, without waiting
// for epoll.
void Reception::StartSending(std::uint64_t id, Connection& connection, std::string answer) {
    if (answer.empty()) return Close(id);
    // A request that went to a worker was already taken off the total in `Receive`.
    if (connection.phase == Phase::Receiving) receivedBytes -= connection.bytes.size();
    connection.bytes = std::move(answer);
    connection.sent = 0;
    connection.phase = Phase::Sending;
    // The deadline is only ever moved later. With 5 s for the request and 1 s for the answer, one
    // ready after 2 s keeps the end at 5 s, and one ready after 4.5 s has until 5.5 s.
    connection.deadline = std::max(connection.deadline, Clock::now() + limits.answerPatience);
    Send(id, connection);
}

void Reception::Send(std::uint64_t id, Connection& connection) {
    const std::string_view left = std::string_view(connection.bytes).substr(connection.sent);
    // `MSG_NOSIGNAL` turns a connection closed by the peer into an error here instead of a SIGPIPE
    // that could end the process.
    const ssize_t count = send(connection.socket, left.data(), left.size(), MSG_NOSIGNAL);
    if (count < 0 && errno != EAGAIN && errno != EINTR) return Close(id);
    connection.sent += std::max<ssize_t>(count, 0);
    // If 60 of 100 bytes were taken, the next call starts at byte 60, once the socket can be
    // written again.
    if (connection.sent < connection.bytes.size()) return Watch(id, connection, EPOLLOUT);

    // Closing on unread bytes would reset the connection, and the answer might be lost with it. So what the client
    // still sends is read and dropped until it closes its end.
    shutdown(connection.socket, SHUT_WR);
    connection.bytes = {};
    connection.phase = Phase::Draining;
    Watch(id, connection, EPOLLIN);
}

void Reception::TakeAnswers() {
    std::uint64_t count = 0;
    // The counter is reset before the list is taken. An answer added after the swap raises it
    // again; the other way round, its wake-up could be wiped out and the answer left lying.
    [[maybe_unused]] const ssize_t read = ::read(wakeUp, &count, sizeof count);
    std::vector<std::pair<std::uint64_t, std::string>> taken;
    {
        const std::scoped_lock lock(answerMutex);
        // The swap keeps the lock short, so workers do not wait while answers are sent.
        taken.swap(answers);
    }
    for (auto& [id, answer] : taken) {
        const auto found = connections.find(id);
        if (found != connections.end()) StartSending(id, found->second, std::move(answer));
    }
}

void Reception::CloseOverdue() {
    const Clock::time_point now = Clock::now();
    std::vector<std::uint64_t> overdue;
    for (const auto& [id, connection] : connections) {
        // A worker may take as long as it needs; the deadline counts again when its answer is
        // sent.
        if (connection.phase != Phase::Working && connection.deadline <= now) overdue.push_back(id);
    }
    for (const std::uint64_t id : overdue) {
        Connection& connection = connections.at(id);
        // A client that sent nothing, or is slow to take its answer or to close, gets no message.
        // One with part of a request is told 408, and `StartSending` gives it a new deadline.
        if (connection.phase != Phase::Receiving || connection.bytes.empty()) {
            Close(id);
        } else {
            const auto seconds = std::chrono::duration<double>(limits.patience).count();
            StartSending(id, connection, WireForm(Refusal(408, engine::Format("a request has {} seconds", seconds))));
        }
    }
}

void Reception::Watch(std::uint64_t id, Connection& connection, unsigned wanted) {
    // Not even a hang-up is heard while a worker has the request, so that it cannot keep this thread spinning.
    epoll_event watched{.events = wanted, .data = {.u64 = id}};
    // After Working the socket is no longer registered, so it must be added again rather than
    // modified; `watched` remembers which applies.
    const int change = wanted == 0 ? EPOLL_CTL_DEL : connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
    epoll_ctl(events, change, connection.socket, &watched);
    connection.watched = wanted != 0;
}

// Returns right after closing, because `Close` erases from the very containers that `among` walks.
// Callers repeat the call until they are within their bound.
template <class Ids>
bool Reception::CloseOldest(const Ids& among) {
    for (const std::uint64_t id : among) {
        if (connections.at(id).phase == Phase::Working) continue;
        Close(id);
        return true;
    }
    return false;
}

// The number must belong to a connection held. It is taken by value, as callers pass keys from the
// entry erased here.
void Reception::Close(std::uint64_t id) {
    const auto found = connections.find(id);
    Connection& connection = found->second;
    if (connection.phase == Phase::Receiving) receivedBytes -= connection.bytes.size();
    close(connection.socket);
    // The address lives in the connection, so this lookup comes before the connection is erased.
    // Empty sets go too, or the map would grow with every address ever seen.
    const auto neighbours = byAddress.find(connection.address);
    neighbours->second.erase(id);
    if (neighbours->second.empty()) byAddress.erase(neighbours);
    connections.erase(found);
}

// Draining does not count, since the whole answer has been passed to the socket by then.
bool Reception::AnyUnanswered() const {
    return std::ranges::any_of(std::views::values(connections), [](const Connection& connection) {
        return connection.phase == Phase::Working || connection.phase == Phase::Sending;
    });
}

}  // namespace server
