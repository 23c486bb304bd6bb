/*
 * Carries out the back end's operations as HTTP exchanges with JSON bodies. Each method builds a
 * request and passes it to `Exchange` with a reader for the answer; `Exchange` sends it, sorts out
 * failures and returns what the reader made of the body. The calls block until the client has an
 * answer or fails.
 */
#include "engine/online/remote_service.hpp"

#include "engine/core/format.hpp"
#include "engine/online/rules.hpp"
#include "engine/online/wire.hpp"

namespace engine::online {
namespace {

/// The server's own refusal when it is full, and a proxy's when the server is down or slow or it has had too many
/// requests.
bool IsBusy(int status) { return status == 429 || status == 502 || status == 503 || status == 504; }

template <class Reader>
auto Exchange(HttpClient& http, const HttpRequest& request, Reader read) {
    const HttpAnswer answer = http.Send(request);
    // Tested before the body is parsed, because a proxy's refusal is often a page of HTML, which
    // would otherwise be reported as an answer without sense. `TurnedAway` also carries the wait
    // that the server asked for.
    if (IsBusy(answer.status)) {
        throw TurnedAway(Format("the server is busy (status {})", answer.status), answer.retryAfter);
    }
    try {
        const Json body = Json::Parse(answer.body);
        if (answer.status != 200) throw wire::ReadError(answer.status, body);
        // Runs inside the try, so a reader can refuse a well-formed body by throwing `JsonError`,
        // as `TopScores` does.
        return read(body);
    } catch (const JsonError&) {
        // The parser's own message quotes the body, which may hold a token.
        throw OnlineError(OnlineFailure::Unavailable, Format("the answer (status {}) makes no sense", answer.status));
    }
}

std::string ScoresPath(const std::string& board) {
    // The name becomes part of the path, where a slash or a question mark would change which
    // address is asked. Whether a plainly named board exists is left to the server.
    if (!IsPlainName(board)) throw OnlineError(OnlineFailure::UnknownBoard, "no such board");
    return Format("/v1/boards/{}/scores", board);
}

}  // namespace

NewPlayer RemoteService::CreatePlayer() {
    // The token is empty, as the player does not have one yet.
    return Exchange(http, {"POST", "/v1/players", "", "{}"}, wire::ReadNewPlayer);
}

Player RemoteService::FindPlayer(const std::string& token) {
    return Exchange(http, {"GET", "/v1/players/me", token}, wire::ReadPlayer);
}

LeaderboardEntry RemoteService::AddScore(const std::string& token, const std::string& board, double score,
                                         const Json& metadata) {
    const Json body = Json::Members{{"score", score}, {"metadata", metadata}};
    return Exchange(http, {"POST", ScoresPath(board), token, body.Dump()}, wire::ReadEntry);
}

LeaderboardPage RemoteService::TopScores(const std::string& board, ScoreQuery query) {
    const std::string path = Format("{}?limit={}&metadata={}", ScoresPath(board), query.limit, query.includeMetadata);
    return Exchange(http, {"GET", path}, [&](const Json& body) {
        LeaderboardPage page = wire::ReadPage(body);
        // With a limit of 10, an answer of 11 entries is refused as a whole, not cut short.
        if (std::ssize(page.results) > query.limit) throw JsonError("more entries than were asked for");
        return page;
    });
}

LeaderboardEntry RemoteService::OwnScore(const std::string& token, const std::string& board, bool includeMetadata) {
    const std::string path = Format("{}/me?metadata={}", ScoresPath(board), includeMetadata);
    return Exchange(http, {"GET", path, token}, wire::ReadEntry);
}

void RemoteService::AddEvents(const std::string& token, const std::string& environment,
                              const std::vector<AnalyticsEvent>& events) {
    const Json body = Json::Members{{"environment", environment}, {"events", wire::Write(events)}};
    // The number is read just to make sure that the answer is a proper receipt, and is then
    // dropped.
    Exchange(http, {"POST", "/v1/events", token, body.Dump()},
             [](const Json& receipt) { return receipt.At("stored").AsInteger(); });
}

}  // namespace engine::online
