/*
 * Turns the online types into JSON and back, the Write overloads on one side and the Read
 * functions on the other. Pages, new players and event lists are built from the functions for
 * their parts, so a change to a part changes them too. Failures pass through one table that pairs
 * each with an HTTP status and a code, used in both directions.
 */
#include "engine/online/wire.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/online/token.hpp"

namespace engine::online::wire {
namespace {

struct FailureCode {
    OnlineFailure failure;
    int status;
    const char* code;
};

// The last row is also what CodeOf falls back on, so Unavailable must stay last. The size must
// match the rows, because a spare one would be filled with zeros and have a null code. Two
// failures share 404 and differ only in their code.
constexpr std::array<FailureCode, 6> failureCodes{{
    {OnlineFailure::BadRequest, 400, "bad-request"},
    {OnlineFailure::NotSignedIn, 401, "not-signed-in"},
    {OnlineFailure::UnknownBoard, 404, "unknown-board"},
    {OnlineFailure::NoEntry, 404, "no-entry"},
    {OnlineFailure::TooLarge, 413, "too-large"},
    {OnlineFailure::Unavailable, 503, "unavailable"},
}};

constexpr std::size_t mostReasonBytes = 200;

const FailureCode& CodeOf(OnlineFailure failure) {
    const auto found = std::ranges::find(failureCodes, failure, &FailureCode::failure);
    return found != failureCodes.end() ? *found : failureCodes.back();
}

/// A reason ends up in the log.
std::string Printable(const std::string& reason) {
    std::string text = reason.substr(0, mostReasonBytes);
    std::ranges::replace_if(
        text, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return text;
}

}  // namespace

Json Write(const Player& player) { return Json::Members{{"id", player.id}, {"name", player.name}}; }

Json Write(const NewPlayer& created) {
    return Json::Members{{"player", Write(created.player)}, {"token", created.token}};
}

Json Write(const LeaderboardEntry& entry) {
    Json::Members members{
        {"playerId", entry.playerId}, {"playerName", entry.playerName}, {"rank", entry.rank}, {"score", entry.score}};
    // Without metadata the member is left out, not written as null. ReadEntry turns its absence
    // back into an empty optional.
    if (entry.metadata) members.emplace_back("metadata", *entry.metadata);
    return members;
}

Json Write(const LeaderboardPage& page) {
    Json::Array results;
    for (const LeaderboardEntry& entry : page.results) results.push_back(Write(entry));
    return Json::Members{{"results", results}};
}

// The list is a bare array, not wrapped in an object as a page's results are, and ReadEvents
// expects just that.
Json Write(const std::vector<AnalyticsEvent>& events) {
    Json::Array list;
    for (const auto& [name, parameters] : events) {
        list.push_back(Json::Members{{"name", name}, {"parameters", parameters}});
    }
    return list;
}

Json Write(const OnlineError& error) {
    return Json::Members{{"error", CodeOf(error.failure).code}, {"reason", error.what()}};
}

Player ReadPlayer(const Json& json) { return {json.At("id").AsString(), json.At("name").AsString()}; }

NewPlayer ReadNewPlayer(const Json& json) {
    const std::string& token = json.At("token").AsString();
    // Checked on arrival, so that a token of the wrong form is refused before any caller gets it.
    if (!LooksLikeToken(token)) throw JsonError("expected a token");
    return {ReadPlayer(json.At("player")), token};
}

LeaderboardEntry ReadEntry(const Json& json) {
    const std::int64_t rank = json.At("rank").AsInteger();
    // The range is checked on the 64-bit value, before the cast to int could change it. Zero
    // passes, the largest int does not.
    if (rank < 0 || rank >= std::numeric_limits<int>::max()) throw JsonError("expected a rank");
    const Json* metadata = json.Find("metadata");
    // Metadata that is there but is no string counts as absent and does not fail the entry.
    return {.playerId = json.At("playerId").AsString(),
            .playerName = json.At("playerName").AsString(),
            .rank = static_cast<int>(rank),
            .score = json.At("score").AsNumber(),
            .metadata = metadata && metadata->IsString() ? std::optional(metadata->AsString()) : std::nullopt};
}

LeaderboardPage ReadPage(const Json& json) {
    LeaderboardPage page;
    for (const Json& entry : json.At("results").AsArray()) page.results.push_back(ReadEntry(entry));
    return page;
}

std::vector<AnalyticsEvent> ReadEvents(const Json& json) {
    std::vector<AnalyticsEvent> events;
    for (const Json& event : json.AsArray()) {
        // An event with a misspelt key fails the whole list instead of losing its value unnoticed.
        // Missing parameters are allowed and read as an empty object.
        AllowOnly(event, {"name", "parameters"});
        const Json* parameters = event.Find("parameters");
        events.push_back({event.At("name").AsString(), parameters ? parameters->AsObject() : Json::Members()});
    }
    return events;
}

OnlineError ReadError(int status, const Json& json) {
    const std::string& code = json.At("error").AsString();
    for (const FailureCode& known : failureCodes) {
        // Both must match one row: 404 with "no-entry" is NoEntry, while 503 with "no-entry" ends
        // in the `JsonError` below.
        if (known.status == status && known.code == code)
            return {known.failure, Printable(json.At("reason").AsString())};
    }
    throw JsonError("expected a known error");
}

int StatusOf(OnlineFailure failure) { return CodeOf(failure).status; }

void AllowOnly(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : json.AsObject()) {
        if (std::ranges::count(keys, key) == 0) throw JsonError("unknown key \"" + Printable(key) + "\"");
    }
}

}  // namespace engine::online::wire
