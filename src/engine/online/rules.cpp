/*
 * Holds the limits on boards, scores, queries and events, and turns the first broken one into an
 * `OnlineError`. The checks keep no state and change nothing, so they can run on either side:
 * `OnlineSystem` uses `CheckEvents` before it queues an event, and `Store` before it writes.
 */
#include "engine/online/rules.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/format.hpp"
#include "engine/online/online_error.hpp"

namespace engine::online {
namespace {

constexpr std::array<std::string_view, 1> boards{"Highscore"};

constexpr std::size_t mostNameBytes = 64;
constexpr std::size_t mostMetadataBytes = 1024;
constexpr std::size_t mostParameterBytes = 4096;

void Require(bool holds, const std::string& reason) {
    if (!holds) throw OnlineError(OnlineFailure::BadRequest, reason);
}

// The limit itself is still allowed: 32 events pass, 33 do not.
void Limit(std::size_t amount, std::size_t most, std::string_view what) {
    if (amount > most) throw OnlineError(OnlineFailure::TooLarge, Format("more than {} {}", most, what));
}

// Null, arrays and objects are refused, and so are infinity and NaN, which JSON cannot express.
bool IsPlainValue(const Json& value) {
    return value.IsBool() || value.IsString() || (value.IsNumber() && std::isfinite(value.AsNumber()));
}

}  // namespace

void CheckBoard(const std::string& board) {
    // The comparison is exact, so "highscore" is an unknown board.
    if (std::ranges::count(boards, board) == 0) throw OnlineError(OnlineFailure::UnknownBoard, "no such board");
}

void CheckScore(double score, const Json& metadata) {
    Require(std::isfinite(score) && score >= 0.0, "a score is a finite number, zero or more");
    Require(metadata.IsNull() || metadata.IsObject(), "metadata is an object");
    // Counts bytes of the written JSON, with its quotes and braces, not characters of the texts in
    // it.
    Limit(metadata.Dump().size(), mostMetadataBytes, "bytes of metadata");
}

void CheckQuery(ScoreQuery query) {
    Require(query.limit >= 1 && query.limit <= mostScoresPerPage, Format("the limit is 1 to {}", mostScoresPerPage));
}

void CheckEvents(const std::string& environment, const std::vector<AnalyticsEvent>& events) {
    Require(IsPlainName(environment), "the environment needs a plain name");
    Limit(events.size(), mostEventsPerBatch, "events");
    for (const auto& [name, parameters] : events) {
        Require(IsPlainName(name), "an event needs a plain name");
        for (const auto& [key, value] : parameters) {
            Require(IsPlainName(key), "a parameter needs a plain name");
            Require(IsPlainValue(value), Format("parameter {} is not a finite number, a text or a flag", key));
        }
        // Holds for one event at a time. A full batch of 32 may thus carry 128 KiB of parameters,
        // half of `mostBodyBytes`.
        Limit(Json(parameters).Dump().size(), mostParameterBytes, "bytes of parameters");
    }
}

bool IsPlainName(std::string_view name) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    // The test for an empty name is needed, because the search finds no bad letter in one and
    // would let it pass.
    return !name.empty() && name.size() <= mostNameBytes && name.find_first_not_of(plain) == std::string_view::npos;
}

}  // namespace engine::online
