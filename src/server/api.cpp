/*
 * Turns a request into one call on the Service and the result into an Answer. Respond looks
 * through the route table for a path and method that fit, and the handler found there reads the
 * query or body, calls the service and writes its result as JSON. Handlers report bad input by
 * throwing, and Respond turns those errors into refusals, so a handler that returns at all stands
 * for status 200.
 */
#include "server/api.hpp"

#include <array>
#include <charconv>

#include "engine/online/wire.hpp"

namespace server {

using namespace engine;
using namespace engine::online;

namespace {

// The service and the request are only referred to, so a Call must not outlive the Respond that
// made it.
struct Call {
    Service& service;
    const Request& request;
    /// What stood in place of the route's `*`.
    std::string board;
};

int Limit(const Request& request) {
    const auto given = request.query.find("limit");
    if (given == request.query.end()) return ScoreQuery().limit;
    const std::string& text = given->second;
    int limit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    // The whole text must be a number: "10" gives 10, while "10x" stops before the end and is
    // refused, as are an empty text and a number too large for an int.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw OnlineError(OnlineFailure::BadRequest, "the limit is a whole number");
    }
    return limit;
}

bool WantsMetadata(const Request& request) {
    const auto given = request.query.find("metadata");
    if (given == request.query.end() || given->second == "false") return false;
    if (given->second == "true") return true;
    // Only the two exact spellings count, so "TRUE" or an empty value is refused instead of being
    // taken for false.
    throw OnlineError(OnlineFailure::BadRequest, "metadata is true or false");
}

Json BodyWith(const Request& request, std::initializer_list<std::string_view> keys) {
    Json body = Json::Parse(request.body);
    wire::AllowOnly(body, keys);
    return body;
}

Json CreatePlayer(const Call& call) {
    // The body is parsed although nothing in it is used, so one that is not valid JSON is refused
    // before a player is created.
    BodyWith(call.request, {});
    return wire::Write(call.service.CreatePlayer());
}

Json FindPlayer(const Call& call) { return wire::Write(call.service.FindPlayer(call.request.token)); }

Json AddScore(const Call& call) {
    const Json body = BodyWith(call.request, {"score", "metadata"});
    const Json* metadata = body.Find("metadata");
    const double score = body.At("score").AsNumber();
    // Metadata may be left out, and then a default Json goes to the service in its place.
    return wire::Write(call.service.AddScore(call.request.token, call.board, score, metadata ? *metadata : Json()));
}

Json TopScores(const Call& call) {
    return wire::Write(call.service.TopScores(call.board, {Limit(call.request), WantsMetadata(call.request)}));
}

Json OwnScore(const Call& call) {
    return wire::Write(call.service.OwnScore(call.request.token, call.board, WantsMetadata(call.request)));
}

Json AddEvents(const Call& call) {
    const Json body = BodyWith(call.request, {"environment", "events"});
    // Events and environment are both read before the service is called, so an error in either
    // stores nothing.
    const std::vector<AnalyticsEvent> events = wire::ReadEvents(body.At("events"));
    call.service.AddEvents(call.request.token, body.At("environment").AsString(), events);
    return Json::Members{{"stored", static_cast<int>(events.size())}};
}

struct Route {
    std::string_view method;
    std::string_view pattern;
    Json (*handle)(const Call&);
};

constexpr std::array<Route, 6> routes{{
    {"POST", "/v1/players", CreatePlayer},
    {"GET", "/v1/players/me", FindPlayer},
    {"POST", "/v1/boards/*/scores", AddScore},
    {"GET", "/v1/boards/*/scores", TopScores},
    {"GET", "/v1/boards/*/scores/me", OwnScore},
    {"POST", "/v1/events", AddEvents},
}};

/// When the path fits the pattern: what stands in place of the `*`, if there is one.
std::optional<std::string> Match(std::string_view pattern, std::string_view path) {
    const std::size_t star = pattern.find('*');
    // A pattern without a star yields an empty string, which still counts as a match; only nullopt
    // means that the path does not fit.
    if (star == std::string_view::npos) return path == pattern ? std::optional<std::string>("") : std::nullopt;
    if (!path.starts_with(pattern.substr(0, star))) return std::nullopt;

    // For "/v1/boards/abc/scores" the star stands at 11, the name runs to the next slash and is
    // "abc", and the rest, "/scores", must equal the pattern's rest. With "/me" at the end the
    // rest differs, so the order of these routes does not matter. If no slash follows, the length
    // is huge and substr cuts it at the end of the path.
    const std::string_view name = path.substr(star, path.find('/', star) - star);
    if (path.substr(star + name.size()) != pattern.substr(star + 1)) return std::nullopt;
    return std::string(name);
}

}  // namespace

Answer Respond(Service& service, const Request& request) {
    try {
        for (const auto& [method, pattern, handle] : routes) {
            const std::optional<std::string> board = Match(pattern, request.path);
            // Two routes can share a path and differ in method, so the search goes on after a
            // wrong method. A known path with no fitting method ends in the 404 below.
            if (board && method == request.method) return {200, handle({service, request, *board})};
        }
        return Refusal(404, "no such operation");
    } catch (const JsonError& error) {
        return Refusal(400, error.what());
    } catch (const OnlineError& error) {
        // The failure kind decides the status here. Exceptions of other types pass through to the
        // caller.
        return {wire::StatusOf(error.failure), wire::Write(error)};
    }
}

Answer Refusal(int status, const std::string& reason) {
    // The status is sent as given and only the failure kind is derived: 413 is TooLarge, 404 is
    // BadRequest, 503 is Unavailable.
    const OnlineFailure failure = status == 413  ? OnlineFailure::TooLarge
                                  : status < 500 ? OnlineFailure::BadRequest
                                                 : OnlineFailure::Unavailable;
    return {status, wire::Write(OnlineError(failure, reason))};
}

}  // namespace server
