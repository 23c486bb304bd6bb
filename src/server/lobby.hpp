/// The connections that the server holds, on the network thread: it takes them in, keeps them within the limits and
/// shares out the room for bodies.
#pragma once

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <list>
#include <map>
#include <memory>

#include "server/limits.hpp"

namespace server {

class Connection;
class Line;

class Lobby {
public:
    Lobby(boost::asio::ip::tcp::acceptor acceptor, ServerLimits limits, Line& line);
    Lobby(const Lobby&) = delete;
    Lobby& operator=(const Lobby&) = delete;
    ~Lobby();

    void Start();
    /// Takes no more connections. What is in line is answered 503, and what is still arriving is dropped.
    void Stop();
    bool Stopping() const { return stopping; }
    /// Requests that arrived whole and are not yet answered. From any thread.
    int Owed() const { return owed; }

    /// For the connections.
    const ServerLimits limits;
    Line& line;
    void Leave(Connection& connection);
    /// True when there is room for its body now; otherwise it is admitted later. A light body always has room, as each
    /// connection held may have one.
    bool Reserve(Connection& connection);
    /// Of a body of that length.
    void Release(std::size_t bodyLength);
    void CountOwed(int change) { owed += change; }
    /// The connection is being answered or has ended, and no longer counts against the bound.
    void LetGo();

private:
    void Accept();
    void Take(boost::asio::ip::tcp::socket socket);
    /// The oldest of them that may give way to a newcomer gives way. False when there is none.
    template <class Connections>
    bool MakeRoom(const Connections& among, bool dropped);

    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer pause;
    /// By the order of their arrival.
    std::list<std::shared_ptr<Connection>> connections;
    std::map<std::string, std::list<Connection*>> byAddress;
    /// Connections whose requests are arriving or waiting in line.
    std::size_t held = 0;
    /// By large bodies.
    std::size_t heldBytes = 0;
    std::deque<std::weak_ptr<Connection>> waitingForRoom;
    bool accepting = false;
    bool stopping = false;
    std::atomic<int> owed = 0;
};

}  // namespace server
