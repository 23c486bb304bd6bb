/// One client's connection, from its acceptance to its close, on the network thread. The HTTP library reads the
/// request as it arrives; the connection holds it to the server's rules and hands it, once whole, to the line.
#pragma once

#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "server/api.hpp"

namespace server {

class Job;
class Lobby;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    enum class Phase { Receiving, InLine, Answering, Closed };

    Connection(boost::asio::ip::tcp::socket socket, Lobby& lobby);

    void Start();
    /// Turns a newcomer down at once.
    void TurnDown(const std::string& reason);
    /// Ends it without an answer. For a request that has not arrived whole.
    void Drop();
    /// Makes room for a newcomer: a request that has not arrived whole is answered 503, or dropped if nothing of it
    /// has come.
    void GiveWay();
    /// Its head has come, and its body waits for room.
    bool WaitsForRoom() const { return phase == Phase::Receiving && bodyLength > 0 && !holdsBytes; }
    /// Its share of the bytes held, once there is room for its body.
    void Admit();
    /// What is in line is answered 503; what is still arriving is dropped.
    void Stop();

    Phase Stage() const { return phase; }
    const std::string& Address() const { return address; }
    std::size_t BodyLength() const { return bodyLength; }
    std::chrono::steady_clock::duration ArrivingFor() const;

    /// Where the lobby keeps it.
    std::list<std::shared_ptr<Connection>>::iterator place;
    std::list<Connection*>::iterator placeAmongNeighbours;

private:
    using Clock = std::chrono::steady_clock;

    void ReadHead();
    void OnHead(boost::system::error_code error);
    std::optional<Answer> Screen() const;
    void ReadBody();
    void OnBody(boost::system::error_code error);
    void Hand();
    void OnDeadline();
    void Send(const Answer& answer);
    void Linger();
    void Close();
    /// Whether an answer is owed, and bytes are held, for its request.
    void Settle();
    /// Once it has left the lobby's count of connections held.
    void LetGo();

    boost::asio::ip::tcp::socket socket;
    Lobby& lobby;
    const std::string address;
    const Clock::time_point deadline;
    boost::asio::steady_timer timer;
    boost::beast::flat_buffer buffer;
    boost::beast::http::request_parser<boost::beast::http::string_body> parser;
    Phase phase = Phase::Receiving;
    std::size_t bodyLength = 0;
    bool holdsBytes = false;
    bool owesAnswer = false;
    bool held = true;
    std::shared_ptr<Job> job;
    std::array<char, 4096> discarded{};
};

}  // namespace server
