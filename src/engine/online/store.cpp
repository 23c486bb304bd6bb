/*
 * Keeps players, scores and events in one SQLite file. The public operations share a connection
 * and hold `mutex` while they use it; the private helpers take no lock and rely on the caller's.
 * Calls that act for a player first turn the token into a player number, and writes check that the
 * file is still in place. Triggers on `scores` keep `tallies` in step, and `EntryOf` works out
 * ranks from them.
 */
#include "engine/online/store.hpp"

#include "engine/online/player_names.hpp"
#include "engine/online/rules.hpp"
#include "engine/online/token.hpp"

namespace engine::online {
namespace {

// Without recursive triggers, a row that is replaced would leave unnoticed.
constexpr Sql settings = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    PRAGMA recursive_triggers = ON;
)";

// A better score is a new row, so `arrival` says who reached a score first.
constexpr Sql tables = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        token_hash TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT,
        board TEXT NOT NULL,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        score REAL NOT NULL,
        metadata TEXT,
        UNIQUE (player, board));
    CREATE INDEX IF NOT EXISTS ranking ON scores (board, score DESC, arrival);
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        received TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
        environment TEXT NOT NULL,
        name TEXT NOT NULL,
        parameters TEXT NOT NULL);
)";

// Finding a rank must not mean counting everybody above. So players of equal score are tallied in groups of up to 256,
// each known by the arrival that opened it, and a rank is a sum over groups plus a count within one.
constexpr Sql tallies = R"(
    CREATE TABLE IF NOT EXISTS tallies (
        board TEXT NOT NULL,
        score REAL NOT NULL,
        opened INTEGER NOT NULL,
        size INTEGER NOT NULL,
        PRIMARY KEY (board, score, opened)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS join_tally AFTER INSERT ON scores BEGIN
        INSERT INTO tallies SELECT new.board, new.score, new.arrival, 0 WHERE ifnull(
            (SELECT size >= 256 FROM tallies WHERE board = new.board AND score = new.score ORDER BY opened DESC), true);
        UPDATE tallies SET size = size + 1 WHERE board = new.board AND score = new.score AND opened =
            (SELECT max(opened) FROM tallies WHERE board = new.board AND score = new.score);
    END;
    CREATE TRIGGER IF NOT EXISTS leave_tally AFTER DELETE ON scores BEGIN
        UPDATE tallies SET size = size - 1 WHERE board = old.board AND score = old.score AND opened =
            (SELECT max(opened) FROM tallies WHERE board = old.board AND score = old.score AND opened <= old.arrival);
        DELETE FROM tallies WHERE board = old.board AND score = old.score AND size = 0;
    END;
)";

/// Reads the columns player, name, score and metadata.
LeaderboardEntry ReadEntry(const Rows& row, std::int64_t rank, bool includeMetadata) {
    // Both queries that end here select these four columns first; `EntryOf` puts the rank into a
    // fifth. Metadata stays absent when it was not asked for or when none was stored.
    return {.playerId = row.Text(0),
            .playerName = row.Text(1),
            .rank = static_cast<int>(rank),
            .score = row.Number(2),
            .metadata = includeMetadata ? row.TextOrNull(3) : std::nullopt};
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database(file) {
    // Nothing is written before the file is known to be ours, so that a refused one stays as it was. Until then the
    // connection that may write has not touched it.
    {
        Database look(file, DatabaseAccess::ReadOnly);
        if (!look.QueryInteger("SELECT quick_check = 'ok' FROM pragma_quick_check")) {
            throw DamagedDatabase("database: the integrity check failed");
        }
        // A new file has an empty schema and skips the probe. `LIMIT 0` reads no row, but
        // preparing the statement already fails if a table or column is missing.
        if (look.QueryInteger("SELECT count(*) FROM sqlite_schema") > 0) {
            // Fails for another program's database, and for tables that only share our names.
            look.Run("SELECT token_hash, metadata, parameters FROM players, scores, events LIMIT 0");
        }
    }
    // Stays outside the transaction: SQLite cannot switch to WAL within one, and ignores a change
    // of `foreign_keys` there. Apart from the journal mode, these settings last as long as the
    // connection, so they are made at each start.
    database.RunScript(settings);

    // Tables and triggers appear together or not at all. Scores stored while the triggers were
    // missing would not be counted in any tally, and ranks would come out too low.
    Transaction transaction(database);
    database.RunScript(tables);
    database.RunScript(tallies);
    transaction.Commit();
}

NewPlayer Store::CreatePlayer() {
    const std::string token = MakeToken();
    const std::scoped_lock lock(mutex);
    CheckFileInPlace();
    Transaction transaction(database);
    // The number is chosen before the insert because the name is derived from it. An empty table
    // gives 1, and a highest id of 7 gives 8.
    const std::int64_t player = database.QueryInteger("SELECT ifnull(max(id), 0) + 1 FROM players");
    const std::string name = PlayerName(player);
    database.Run("INSERT INTO players (id, name, token_hash) VALUES (?1, ?2, ?3)", player, name, HashOf(token));
    transaction.Commit();
    return {{std::to_string(player), name}, token};
}

Player Store::FindPlayer(const std::string& token) {
    const std::scoped_lock lock(mutex);
    Rows row = database.Query("SELECT id, name FROM players WHERE id = ?1", PlayerWith(token));
    // Needs no test, since `PlayerWith` has just found this player under the same lock.
    row.Next();
    return {row.Text(0), row.Text(1)};
}

LeaderboardEntry Store::AddScore(const std::string& token, const std::string& board, double score,
                                 const Json& metadata) {
    const std::scoped_lock lock(mutex);
    // Comes before the other checks, so an unknown token is reported as `NotSignedIn` even if the
    // board is wrong too.
    const std::int64_t player = PlayerWith(token);
    CheckBoard(board);
    CheckScore(score, metadata);
    CheckFileInPlace();
    // With a best of 500, a score of 400 or 500 inserts nothing, and the old row keeps its arrival
    // and metadata. A score of 600 clashes with the unique pair of player and board, so the old
    // row is deleted and a new one arrives last. Both triggers fire within this one statement: the
    // tally for 500 loses a player and the one for 600 gains one.
    database.Run(R"(
        INSERT OR REPLACE INTO scores (player, board, score, metadata) SELECT ?1, ?2, ?3, ?4
        WHERE NOT EXISTS (SELECT 1 FROM scores WHERE player = ?1 AND board = ?2 AND score >= ?3))",
                 player, board, score, metadata.IsNull() ? std::nullopt : std::optional(metadata.Dump()));
    // Returns the entry as stored, which may be the older and better score.
    return EntryOf(player, board, true);
}

LeaderboardPage Store::TopScores(const std::string& board, ScoreQuery query) {
    CheckBoard(board);
    CheckQuery(query);
    const std::scoped_lock lock(mutex);
    // Declared after the lock, so the query is finished before the mutex is released.
    Rows rows = database.Query(R"(
        SELECT player, name, score, metadata FROM scores JOIN players ON id = player
        WHERE board = ?1 ORDER BY score DESC, arrival LIMIT ?2)",
                               board, query.limit);
    // The number of entries read so far serves as the rank: 0, 1, 2 and so on. This agrees with
    // `EntryOf` because both put the higher score first and, among equals, the earlier arrival.
    LeaderboardPage page;
    while (rows.Next()) page.results.push_back(ReadEntry(rows, std::ssize(page.results), query.includeMetadata));
    return page;
}

LeaderboardEntry Store::OwnScore(const std::string& token, const std::string& board, bool includeMetadata) {
    const std::scoped_lock lock(mutex);
    const std::int64_t player = PlayerWith(token);
    CheckBoard(board);
    return EntryOf(player, board, includeMetadata);
}

void Store::AddEvents(const std::string& token, const std::string& environment,
                      const std::vector<AnalyticsEvent>& events) {
    const std::scoped_lock lock(mutex);
    const std::int64_t player = PlayerWith(token);
    CheckEvents(environment, events);
    CheckFileInPlace();
    // One transaction spans the batch, so a failure halfway does not leave part of it behind, and
    // a batch sent again is not stored twice in part.
    Transaction transaction(database);
    for (const auto& [name, parameters] : events) {
        database.Run("INSERT INTO events (player, environment, name, parameters) VALUES (?1, ?2, ?3, ?4)", player,
                     environment, name, Json(parameters).Dump());
    }
    transaction.Commit();
}

void Store::LookForMovedFile() {
    // Does not wait: if another call holds the mutex, the look is skipped this time.
    const std::unique_lock lock(mutex, std::try_to_lock);
    if (lock.owns_lock()) database.HasMoved();
}

void Store::CheckFileInPlace() {
    // On POSIX systems a deleted file can still be written through an open handle, and what is
    // written is lost when that closes. Without this check such writes would seem to succeed.
    if (database.HasMoved()) {
        throw OnlineError(OnlineFailure::Unavailable,
                          "database: the file was deleted or replaced while open, so nothing more can be kept in it");
    }
}

std::int64_t Store::PlayerWith(const std::string& token) {
    // The table holds hashes, so the token has to be hashed in the same way as in `CreatePlayer`
    // to be found.
    Rows row = database.Query("SELECT id FROM players WHERE token_hash = ?1", HashOf(token));
    if (!row.Next()) throw OnlineError(OnlineFailure::NotSignedIn, "no player has this token");
    return row.Integer(0);
}

LeaderboardEntry Store::EntryOf(std::int64_t player, const std::string& board, bool includeMetadata) {
    // The rank adds up three counts: players with a higher score, equal scores in earlier groups,
    // and those in the player's own group who arrived before. With 40 above, one earlier group of
    // 256 and 3 ahead in the group, it is 299. Arrivals only grow, so the own group is the last
    // one opened at or before the player's arrival. `total` gives 0 where there are no rows; `sum`
    // would give null and spoil the rank of the leader.
    Rows row = database.Query(R"(
        WITH own AS MATERIALIZED (
            SELECT *, (SELECT max(opened) FROM tallies WHERE board = ?2 AND score = scores.score AND opened <= arrival)
                AS tally
            FROM scores WHERE player = ?1 AND board = ?2)
        SELECT player, name, score, metadata,
            (SELECT total(size) FROM tallies WHERE board = ?2 AND score > own.score) +
            (SELECT total(size) FROM tallies WHERE board = ?2 AND score = own.score AND opened < own.tally) +
            (SELECT count(*) FROM scores
             WHERE board = ?2 AND score = own.score AND arrival >= own.tally AND arrival < own.arrival)
        FROM own JOIN players ON id = player)",
                              player, board);
    if (!row.Next()) throw OnlineError(OnlineFailure::NoEntry, "the player has no score on this board");
    return ReadEntry(row, row.Integer(4), includeMetadata);
}

}  // namespace engine::online
