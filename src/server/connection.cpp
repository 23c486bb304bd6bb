/*
 * Takes one client from its socket through reading, checking and queueing its request to writing
 * the answer, as chained asynchronous steps in which each handler keeps the connection alive
 * through a shared pointer. The phase steers it all: it moves from Receiving to InLine, Answering
 * and Closed, may skip stages but never goes back, and handlers that find it changed do nothing.
 * Any refusal goes through Send and any end through Close. Along the way the connection draws on
 * three tallies of the lobby, connections held, bytes held and answers owed, and gives each back
 * exactly once.
 */
#include "server/connection.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "engine/core/format.hpp"
#include "engine/online/rules.hpp"
#include "server/line.hpp"
#include "server/lobby.hpp"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

/// Of the first line and the headers together.
constexpr std::size_t mostHeadBytes = 8192;
/// Enough for the whole head, and what is read of a body at a time.
constexpr std::size_t bufferBytes = 16 << 10;

/// Of the peer, without the port.
std::string AddressOf(const asio::ip::tcp::socket& socket) {
    // Given an error code, this does not throw when the client has already gone.
    error_code error;
    const asio::ip::address address = socket.remote_endpoint(error).address();
    return error ? "" : address.to_string();
}

/// Boost's own string view differs between its releases; both give their letters.
std::string_view View(boost::beast::string_view text) { return {text.data(), text.size()}; }

int HexDigit(char letter) {
    if (letter >= '0' && letter <= '9') return letter - '0';
    if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
    if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
    return -1;
}

/// Undoes the %XX of an address, and in a query also the + for a space.
std::string Decoded(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A % without two hex digits after it stays as it is. So "%41+b" becomes "A b" in a query
        // and "A+b" in a path, while "100%" is unchanged.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

// Moves the body out of the message, so it can run only once per request. The views into the
// target and headers stay good, since only the body is moved.
Request Translate(http::request<http::string_body>& message) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string_view target = View(message.target());
    const std::size_t questionMark = target.find('?');
    Request request{.method = std::string(View(message.method_string())),
                    .path = Decoded(target.substr(0, questionMark), false),
                    .body = std::move(message.body())};
    if (questionMark != std::string_view::npos) {
        std::string_view query = target.substr(questionMark + 1);
        while (!query.empty()) {
            const std::string_view pair = query.substr(0, query.find('&'));
            // The last pair has no & behind it, hence the minimum. For "a=1&b", four characters go
            // first, then one, and b gets an empty value.
            query.remove_prefix(std::min(query.size(), pair.size() + 1));
            const std::size_t equals = pair.find('=');
            const std::string name = Decoded(pair.substr(0, equals), true);
            // The first of a name counts.
            request.query.try_emplace(name,
                                      equals == std::string_view::npos ? "" : Decoded(pair.substr(equals + 1), true));
        }
    }
    const std::string_view authorization = View(message[http::field::authorization]);
    if (authorization.starts_with(scheme)) request.token = authorization.substr(scheme.size());
    return request;
}

// The category alone would also cover a client that closed before or within its request. Those two
// are left out, so that the callers close instead of answering 400.
bool IsBeastParseError(const error_code& error) {
    return error.category() == make_error_code(http::error::bad_method).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

}  // namespace

// The deadline counts from here, so time spent waiting for room or in line comes out of the same
// patience. Both limits must be set before the first read.
Connection::Connection(asio::ip::tcp::socket accepted, Lobby& owner)
    : socket(std::move(accepted)),
      lobby(owner),
      address(AddressOf(socket)),
      deadline(Clock::now() + owner.limits.patience),
      timer(socket.get_executor()),
      buffer(bufferBytes) {
    error_code ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    parser.header_limit(mostHeadBytes);
    parser.body_limit(engine::online::mostBodyBytes);
}

// Apart from the constructor because shared_from_this works only once a shared pointer owns the
// connection.
void Connection::Start() {
    timer.expires_at(deadline);
    timer.async_wait([self = shared_from_this()](error_code error) {
        if (!error) self->OnDeadline();
    });
    ReadHead();
}

Connection::Clock::duration Connection::ArrivingFor() const {
    // The deadline less the patience is the moment of acceptance. With a patience of 5 s, a
    // deadline at 12 s and the time now 9 s, the request has been arriving for 2 s.
    return Clock::now() - (deadline - lobby.limits.patience);
}

// Used in place of Start, so no read or deadline is under way; Send sets a timer of its own.
void Connection::TurnDown(const std::string& reason) { Send(Refusal(503, reason)); }

void Connection::Drop() {
    if (phase == Phase::Receiving) Close();
}

void Connection::GiveWay() {
    if (phase != Phase::Receiving) return;
    if (buffer.size() == 0 && !parser.got_some()) return Close();
    // The read under way ends unheard.
    error_code ignored;
    // Cancelling only ends the read with an error. It goes unheard because Send changes the phase
    // before that handler can run.
    socket.cancel(ignored);
    Send(Refusal(503, "the server is full"));
}

void Connection::Stop() {
    if (phase == Phase::Receiving) return Close();
    // If a worker has already taken the job, Withdraw fails and the worker's answer is still sent.
    // A connection already answering is left to finish.
    if (phase == Phase::InLine && job->Withdraw()) Send(Refusal(503, "the server is stopping"));
}

void Connection::ReadHead() {
    http::async_read_header(socket, buffer, parser,
                            [self = shared_from_this()](error_code error, std::size_t) { self->OnHead(error); });
}

void Connection::OnHead(error_code error) {
    if (phase != Phase::Receiving) return;
    // Both limit errors belong to the same category as the parse errors, so they must be tested
    // before the general 400.
    if (error == http::error::header_limit) {
        // Nothing of the head has been taken from the buffer yet.
        const std::string_view received(static_cast<const char*>(buffer.data().data()), buffer.size());
        const bool firstLineWhole = received.substr(0, mostHeadBytes).find('\n') != std::string_view::npos;
        return firstLineWhole ? Send(Refusal(431, "the headers exceed 8 KiB"))
                              : Send(Refusal(414, "the request line is longer than 8 KiB"));
    }
    if (error == http::error::body_limit) return Send(Refusal(413, "the body is too large"));
    if (IsBeastParseError(error)) return Send(Refusal(400, "the request is malformed: " + error.message()));
    if (error) return Close();
    if (const std::optional<Answer> refusal = Screen()) return Send(*refusal);

    // Must be set before Reserve, which reads it through BodyLength, and it stays unchanged
    // because Release gives back the same number.
    bodyLength = parser.content_length().value_or(0);
    if (bodyLength == 0) return Hand();
    if (lobby.Reserve(*this)) return Admit();
    // No read is under way while the body waits, so spare capacity is given up. The lobby calls
    // Admit when room appears, unless the deadline or a newcomer ends the wait first.
    buffer.shrink_to_fit();
}

std::optional<Answer> Connection::Screen() const {
    const auto& head = parser.get();
    const http::verb method = head.method();
    if (method != http::verb::get && method != http::verb::post) return Refusal(405, "only GET and POST are served");
    if (head.count(http::field::content_encoding)) return Refusal(415, "a body must not be compressed");
    if (head.count(http::field::range)) return Refusal(400, "answers come whole");
    const std::size_t lengths = head.count(http::field::content_length);
    // Chunked bodies are refused because Reserve needs the length before the body is read. A GET
    // may lack a length and then counts as having no body.
    if (head.count(http::field::transfer_encoding) || (method == http::verb::post && lengths == 0)) {
        return Refusal(411, "a body needs a Content-Length");
    }
    // So that no proxy in front can read another length than this.
    if (lengths > 1) return Refusal(400, "a request has one Content-Length");
    // Without the header this is empty, which passes the check below.
    const std::string_view length = View(head[http::field::content_length]);
    if (!std::ranges::all_of(length, [](char letter) { return letter >= '0' && letter <= '9'; })) {
        return Refusal(400, "the Content-Length is not a plain number");
    }
    return std::nullopt;
}

void Connection::Admit() {
    // Set before the phase is looked at, so that Settle gives the share back if the request has
    // ended meanwhile.
    holdsBytes = true;
    if (phase != Phase::Receiving) return Settle();
    if (!boost::beast::iequals(parser.get()[http::field::expect], "100-continue")) return ReadBody();
    // Once only, and only once the body is welcome.
    static constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(socket, asio::buffer(goOn), [self = shared_from_this()](error_code error, std::size_t) {
        if (self->phase != Phase::Receiving) return;
        error ? self->Close() : self->ReadBody();
    });
}

void Connection::ReadBody() {
    // A buffer reads at most its capacity at a time, and no less than 512 bytes, however long the body.
    buffer.reserve(std::min(bodyLength, bufferBytes));
    // The same buffer and parser go on from the head, so body bytes that arrived together with it
    // are used first.
    http::async_read(socket, buffer, parser,
                     [self = shared_from_this()](error_code error, std::size_t) { self->OnBody(error); });
}

void Connection::OnBody(error_code error) {
    if (phase != Phase::Receiving) return;
    if (IsBeastParseError(error)) return Send(Refusal(400, "the request is malformed: " + error.message()));
    if (error) return Close();
    Hand();
}

void Connection::Hand() {
    phase = Phase::InLine;
    buffer = {};
    owesAnswer = true;
    lobby.CountOwed(1);
    // Workers call this on their own threads. Posting to the socket's executor keeps the phase and
    // the socket on the network thread, and the phase check drops an answer that comes after a
    // close.
    const auto deliver = [self = shared_from_this()](std::optional<Answer> answer) {
        asio::post(self->socket.get_executor(), [self, answer = std::move(answer)] {
            if (self->phase != Phase::InLine) return;
            answer ? self->Send(*answer) : self->Close();
        });
    };
    // The job holds the connection through its deliver function, and the connection holds the job.
    // Send and Close break that circle by resetting it.
    job = std::make_shared<Job>(Translate(parser.get()), socket.native_handle(), deliver);
    if (!lobby.line.Add(job) && job->Withdraw()) {
        Send(Refusal(503, lobby.Stopping() ? "the server is stopping" : "the server is busy"));
    }
}

void Connection::OnDeadline() {
    if (phase == Phase::Receiving) {
        // Not the client's fault.
        if (WaitsForRoom()) return GiveWay();
        if (buffer.size() == 0 && !parser.got_some()) return Close();
        // The read under way ends unheard.
        error_code ignored;
        socket.cancel(ignored);
        const auto seconds = std::chrono::duration<double>(lobby.limits.patience).count();
        return Send(Refusal(408, engine::Format("a request has {} seconds", seconds)));
    }
    // When a worker has already taken the job, nothing happens here: the answer may take longer,
    // and Send starts a new timer for it.
    if (phase == Phase::InLine && job->Withdraw()) return Send(Refusal(503, "the request waited too long"));
    if (phase == Phase::Answering) Close();
}

void Connection::Send(const Answer& answer) {
    phase = Phase::Answering;
    // From here the connection no longer counts against the bound, so the lobby may accept another
    // while this answer is written. The bytes held and the answer owed stay counted until the
    // write ends.
    LetGo();
    job.reset();
    // Setting a new expiry cancels the wait for the request's deadline. This one time covers both
    // the write and the lingering after it.
    timer.expires_after(lobby.limits.answerPatience);
    timer.async_wait([self = shared_from_this()](error_code error) {
        if (!error) self->OnDeadline();
    });
    // Shared with the handler, since the message must outlive the asynchronous write.
    auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(answer.status), 11);
    response->set(http::field::content_type, "application/json");
    // The client is welcome again in a second.
    if (answer.status == 503) response->set(http::field::retry_after, "1");
    response->keep_alive(false);
    response->body() = answer.body.Dump();
    // Sets the Content-Length from the body, so it must come after the body is filled in.
    response->prepare_payload();
    http::async_write(socket, *response, [self = shared_from_this(), response](error_code error, std::size_t) {
        if (self->phase != Phase::Answering) return;
        self->Settle();
        error ? self->Close() : self->Linger();
    });
}

void Connection::Linger() {
    // Closing on unread bytes would reset the connection, and the answer might be lost with it. So what the client
    // still sends is read and dropped until it closes its end, or its time is up.
    error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    socket.async_read_some(asio::buffer(discarded), [self = shared_from_this()](error_code error, std::size_t) {
        if (self->phase != Phase::Answering) return;
        error ? self->Close() : self->Linger();
    });
}

void Connection::LetGo() {
    // Both Send and Close come here; the exchange makes the second call do nothing.
    if (std::exchange(held, false)) lobby.LetGo();
}

void Connection::Settle() {
    // The server's stop waits for the count of owed answers to reach zero, so a request closed
    // without an answer must be taken off as well.
    if (std::exchange(owesAnswer, false)) lobby.CountOwed(-1);
    if (std::exchange(holdsBytes, false)) lobby.Release(bodyLength);
}

void Connection::Close() {
    if (phase == Phase::Closed) return;
    // Leave removes the lobby's shared pointer, which may be the last one; this copy keeps the
    // object alive until the function returns.
    const std::shared_ptr<Connection> self = shared_from_this();
    phase = Phase::Closed;
    job.reset();
    Settle();
    LetGo();
    error_code ignored;
    timer.cancel();
    socket.close(ignored);
    // Happens once only, thanks to the phase check above: Leave erases by stored list positions,
    // which are invalid afterwards.
    lobby.Leave(*this);
}

}  // namespace server
