/*
 * Keeps at most one unsent score per board in a small JSON file. Keep and Settle each read the
 * whole list through All, change it in memory and have Write replace the file. When no score is
 * left, the file is removed rather than written empty.
 */
#include "engine/online/unsent_scores.hpp"

#include <algorithm>

#include "engine/core/format.hpp"
#include "engine/os/files.hpp"

namespace engine::online {
namespace {

/// A score takes about a hundred bytes; anything much larger was never written by the game.
constexpr std::size_t largestFile = 1 << 16;

Json ToJson(const UnsentScore& unsent) {
    return Json::Members{{"board", unsent.board}, {"score", unsent.score}, {"metadata", unsent.metadata}};
}

// Metadata may be missing, but a missing board or score throws, which All reports as a
// `FileError`.
UnsentScore FromJson(const Json& json) {
    const Json* metadata = json.Find("metadata");
    return {json.At("board").AsString(), json.At("score").AsNumber(), metadata ? *metadata : Json()};
}

}  // namespace

UnsentScore UnsentScores::Keep(const UnsentScore& score) {
    std::vector<UnsentScore> scores;
    try {
        scores = All();
    } catch (const FileError&) {
        // What cannot be read cannot be sent either, and the new score must not be lost with it.
    }
    const auto kept = std::ranges::find(scores, score.board, &UnsentScore::board);
    // A tie keeps the old score and its metadata without touching the file: with 50 kept, a new 50
    // returns the kept one.
    if (kept != scores.end() && kept->score >= score.score) return *kept;

    // Erasing before adding keeps one score per board, which lets the search above stop at its
    // first match.
    if (kept != scores.end()) scores.erase(kept);
    scores.push_back(score);
    Write(scores);
    return score;
}

void UnsentScores::Settle(const std::string& board, double best) {
    std::vector<UnsentScore> scores;
    try {
        scores = All();
    } catch (const FileError&) {
        // Nothing of it can be sent.
    }
    const auto isSent = [&](const UnsentScore& unsent) { return unsent.board == board && unsent.score <= best; };
    // With a best of 70, a kept 70 goes and a kept 80 stays. An unchanged list needs no write, but
    // an empty one goes on to the removal, which also clears an unreadable file and accepts a
    // missing one.
    if (std::erase_if(scores, isSent) == 0 && !scores.empty()) return;
    if (!scores.empty()) return Write(scores);

    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) throw FileError(Format("Cannot remove {}: {}", path.string(), error.message()));
}

std::vector<UnsentScore> UnsentScores::All() const {
    if (!Files::Exists(path)) return {};
    const std::string text = Files::ReadSmallFile(path, largestFile);
    try {
        const Json file = Json::Parse(text);
        std::vector<UnsentScore> scores;
        for (const Json& score : file.At("scores").AsArray()) scores.push_back(FromJson(score));
        return scores;
    } catch (const JsonError& error) {
        throw FileError(Format("{} does not read as unsent scores ({})", path.string(), error.what()));
    }
}

void UnsentScores::Write(const std::vector<UnsentScore>& scores) const {
    Json::Array list;
    for (const UnsentScore& score : scores) list.push_back(ToJson(score));
    Files::WriteAllText(path, Json(Json::Members{{"scores", list}}).Dump());
}

}  // namespace engine::online
