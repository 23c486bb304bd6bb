#include "server/lobby.hpp"

#include <ranges>

#include "server/connection.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

/// A connection only just accepted may have sent all of its request already: only one that has taken this long over it
/// gives way to a newcomer.
constexpr std::chrono::seconds slowAfter{1};

template <class Pointer>
bool IsArriving(const Pointer& connection) {
    return connection->Stage() == Connection::Phase::Receiving;
}

/// A slow one, and one whose body waits for room, may give way to a newcomer.
template <class Pointer>
bool MayGiveWay(const Pointer& connection) {
    return IsArriving(connection) && (connection->WaitsForRoom() || connection->ArrivingFor() >= slowAfter);
}

}  // namespace

Lobby::Lobby(asio::ip::tcp::acceptor listening, ServerLimits wanted, Line& workers)
    : limits(wanted), line(workers), acceptor(std::move(listening)), pause(acceptor.get_executor()) {}

Lobby::~Lobby() = default;

void Lobby::Start() { Accept(); }

void Lobby::Stop() {
    stopping = true;
    error_code ignored;
    acceptor.close(ignored);
    pause.cancel();
    const std::vector<std::shared_ptr<Connection>> all(connections.begin(), connections.end());
    for (const std::shared_ptr<Connection>& connection : all) connection->Stop();
}

void Lobby::Accept() {
    if (stopping || accepting) return;
    accepting = true;
    acceptor.async_accept([this](error_code error, asio::ip::tcp::socket socket) {
        accepting = false;
        if (stopping) return;
        if (!error) {
            Take(std::move(socket));
        } else if (error != asio::error::no_descriptors || !MakeRoom(connections, true)) {
            // Out of descriptors with none to spare, or a fault of the moment: the newcomers wait in the queue.
            pause.expires_after(std::chrono::milliseconds(10));
            pause.async_wait([this](error_code) { Accept(); });
            return;
        }
        // At the bound, only while a slow connection can make room; otherwise the newcomers wait in the kernel's queue
        // until one has ended.
        if (held < limits.connections || std::ranges::any_of(connections, MayGiveWay<std::shared_ptr<Connection>>)) {
            Accept();
        }
    });
}

void Lobby::Take(asio::ip::tcp::socket socket) {
    const auto connection = std::make_shared<Connection>(std::move(socket), *this);
    const auto neighbours = byAddress.find(connection->Address());
    const bool crowded = limits.connectionsPerAddress > 0 && neighbours != byAddress.end() &&
                         neighbours->second.size() >= limits.connectionsPerAddress &&
                         !MakeRoom(neighbours->second, false);
    const bool full = held >= limits.connections && !MakeRoom(connections, false);
    ++held;

    connection->place = connections.insert(connections.end(), connection);
    std::list<Connection*>& sameAddress = byAddress[connection->Address()];
    connection->placeAmongNeighbours = sameAddress.insert(sameAddress.end(), connection.get());
    // Whatever the newcomer has sent, it reads why it was turned down.
    if (crowded) return connection->TurnDown("too many connections from one address");
    if (full) return connection->TurnDown("the server is full");
    connection->Start();
}

template <class Connections>
bool Lobby::MakeRoom(const Connections& among, bool dropped) {
    for (const auto& connection : among) {
        if (!MayGiveWay(connection)) continue;
        // Dropped where a descriptor is needed at once.
        dropped ? connection->Drop() : connection->GiveWay();
        return true;
    }
    return false;
}

void Lobby::LetGo() {
    --held;
    if (held < limits.connections) Accept();
}

void Lobby::Leave(Connection& connection) {
    const std::shared_ptr<Connection> kept = *connection.place;
    const auto neighbours = byAddress.find(connection.Address());
    neighbours->second.erase(connection.placeAmongNeighbours);
    if (neighbours->second.empty()) byAddress.erase(neighbours);
    connections.erase(connection.place);
}

bool Lobby::Reserve(Connection& connection) {
    if (connection.BodyLength() <= lightBodyBytes) return true;
    if (heldBytes + connection.BodyLength() <= limits.heldBytes) {
        heldBytes += connection.BodyLength();
        return true;
    }
    waitingForRoom.push_back(connection.weak_from_this());
    return false;
}

void Lobby::Release(std::size_t bodyLength) {
    if (bodyLength <= lightBodyBytes) return;
    heldBytes -= bodyLength;
    // The first that fit go on; a shorter body need not wait behind a longer one.
    for (auto waiting = waitingForRoom.begin(); waiting != waitingForRoom.end() && heldBytes < limits.heldBytes;) {
        const std::shared_ptr<Connection> connection = waiting->lock();
        if (connection && IsArriving(connection) && heldBytes + connection->BodyLength() > limits.heldBytes) {
            ++waiting;
            continue;
        }
        waiting = waitingForRoom.erase(waiting);
        if (!connection || !IsArriving(connection)) continue;
        heldBytes += connection->BodyLength();
        connection->Admit();
    }
}

}  // namespace server
