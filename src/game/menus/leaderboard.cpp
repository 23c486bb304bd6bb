/*
 * Fills the screen in a chain of online answers. Showing it clears the columns and asks for the
 * ranking; the ranked and vacant rows come next, and only then is the player's own entry
 * requested, so that it lands below them. A player without an entry is entered with a score of 0.
 * Each step goes through When, which ties it to the current fill and turns an online error into a
 * warning, so a failed answer ends the chain but leaves the rows already there.
 */
#include "game/menus/leaderboard.hpp"

#include "engine/ui/event_system.hpp"
#include "game/flow/highscore.hpp"

namespace game {
namespace {

/// Null for none, and for a text that is no JSON.
Json ReadMetadata(const LeaderboardEntry& entry) {
    // Bad metadata costs a row only its level, weapon and character, which then show as dashes.
    try {
        return entry.metadata ? Json::Parse(*entry.metadata) : Json();
    } catch (const JsonError&) {
        return {};
    }
}

std::string MemberText(const Json& metadata, std::string_view key) {
    const Json* value = metadata.Find(key);
    if (!value || value->IsNull() || value->IsArray() || value->IsObject()) return Leaderboard::blank;
    // A string is taken without its quotes, while a number such as 12 is dumped as text.
    return value->IsString() ? value->AsString() : value->Dump();
}

/// Other players wrote the text: a line feed in it must not reach into the rows around it.
void AddCell(const Template& cell, Object& column, std::string text) {
    // The comparison is unsigned because the bytes of a UTF-8 name above 127 would be negative in
    // a signed char and turn into spaces.
    std::ranges::replace_if(
        text, [](unsigned char letter) { return letter < ' '; }, ' ');
    Text& label = *Ref(Instantiate(cell, column).GetInChildren<Text>(Include::Inactive));
    label.text = std::move(text);
    label.overflow = Text::Overflow::Ellipsis;
}

}  // namespace

template <class T>
void Leaderboard::When(const Future<T>& answer, void (Leaderboard::*step)(const Future<T>&)) {
    answer.Then(*fill, [screen = Ref(*this), step](const Future<T>& arrived) {
        try {
            if (screen) (screen.Get()->*step)(arrived);
        } catch (const OnlineError& error) {
            OnlineServices::Warn("Filling the leaderboard", error);
        }
    });
}

void Leaderboard::EnableStep() {
    if (defaultButton) StartRoutine(SelectDefaultButton());
    for (Ref<Object> column : {nameListContainer, scoreListContainer, rankListContainer, levelListContainer,
                               weaponListContainer, characterListContainer}) {
        DestroyChildren(*column);
    }
    // Has to come before When, which dereferences it. A late answer to an earlier showing can then
    // no longer add rows to the cleared columns.
    fill.emplace();
    When(Leaderboards::GetScores(Highscore::board, {.limit = rankedRows, .includeMetadata = true}),
         &Leaderboard::ShowRanking);
}

Routine Leaderboard::SelectDefaultButton() {
    co_await RealSeconds(0.25f);
    EventSystem::Select(&defaultButton->Host());
}

void Leaderboard::ShowRanking(const Future<LeaderboardPage>& answer) {
    const std::vector<LeaderboardEntry>& entries = answer.Value().results;
    for (const LeaderboardEntry& entry : entries) AddEntry(entry, false);
    // With 3 entries this adds the ranks 4 to 10; with 10 it adds nothing.
    for (auto rank = std::ssize(entries); rank < rankedRows; ++rank) {
        CreateRow(vacant, std::to_string(rank + 1), blank, blank, blank, blank, false);
    }
    When(Leaderboards::GetPlayerScore(Highscore::board, true), &Leaderboard::ShowOwnEntry);
}

void Leaderboard::ShowOwnEntry(const Future<LeaderboardEntry>& answer) {
    try {
        AddEntry(answer.Value(), true);
    } catch (const LeaderboardError& error) {
        // Other failures go on to When, so a zero is submitted only if the entry is known to be
        // missing.
        if (error.failure != OnlineFailure::NoEntry) throw;
        When(Leaderboards::AddPlayerScore(Highscore::board, 0.0), &Leaderboard::ShowZeroEntry);
    }
}

void Leaderboard::ShowZeroEntry(const Future<LeaderboardEntry>& answer) {
    answer.Value();  // throws unless the score was taken
    CreateRow("You", blank, "0", blank, blank, blank, true);
}

void Leaderboard::AddEntry(const LeaderboardEntry& entry, bool own) {
    const Json metadata = ReadMetadata(entry);
    // The ranks of entries count from 0, so first place shows as 1.
    CreateRow(entry.playerName, std::to_string(entry.rank + 1), NumberText(entry.score),
              MemberText(metadata, Highscore::levelKey), MemberText(metadata, Highscore::weaponKey),
              MemberText(metadata, Highscore::characterKey), own);
}

void Leaderboard::CreateRow(const std::string& playerName, const std::string& rank, const std::string& score,
                            const std::string& level, const std::string& weapon, const std::string& character,
                            bool useOwnTemplates) {
    // Each column gets one cell per row, dashes included, or the rows below would shift against
    // each other.
    AddCell(useOwnTemplates ? ownNameTextTemplate : nameTextTemplate, *nameListContainer, playerName);
    AddCell(useOwnTemplates ? ownRankTextTemplate : rankTextTemplate, *rankListContainer, rank);
    AddCell(useOwnTemplates ? ownScoreTextTemplate : scoreTextTemplate, *scoreListContainer, score);
    AddCell(useOwnTemplates ? ownLevelTextTemplate : levelTextTemplate, *levelListContainer, level);
    AddCell(useOwnTemplates ? ownWeaponTextTemplate : weaponTextTemplate, *weaponListContainer, weapon);
    AddCell(useOwnTemplates ? ownCharacterTextTemplate : characterTextTemplate, *characterListContainer, character);
}

}  // namespace game
