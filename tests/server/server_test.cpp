// The server program from outside, as a stranger or an operator meets it.
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/format.hpp"
#include "engine/online/database.hpp"
#include "engine/online/remote_service.hpp"
#include "engine/os/files.hpp"
#include "engine/os/temporary_folder.hpp"
#include "support/back_end.hpp"
#include "support/crowd.hpp"
#include "support/fake_server.hpp"
#include "support/slow_clients.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace support;
using namespace testing;

const std::string board = "Highscore";
/// For a request that may be refused with any status of the client's fault: libraries read some as malformed sooner
/// than others.
constexpr int anyClientFault = 4;

/// Starts the server on a file that it must refuse.
void ExpectRefused(const fs::path& file) {
    // Port 0 lets the system pick a free port, so a refusal cannot come from a port in use.
    ChildProcess server({BuiltProgram("valmora-server"), "--db", file, "--port", "0"});
    const std::string complaint = server.ReadLine();
    EXPECT_THAT(complaint, HasSubstr("cannot run"));
    // One that started after all would never end by itself.
    EXPECT_EQ(complaint.starts_with("Listening") ? server.Stop(SIGKILL) : server.Wait(), 1);
}

TEST(Server, TurnsBadRequestsDownWithAReasonAndChangesNothing) {
    const BackEnd backEnd(BackEndKind::Server);
    const auto service = backEnd.Connect();
    const std::string other = service->CreatePlayer().player.id;
    const std::string token = service->CreatePlayer().token;
    const std::string authorization = "Authorization: Bearer " + token + "\r\n";
    const std::string scores = "/v1/boards/Highscore/scores";
    // Adds the blank line that ends the head, so each header passed in must bring its own line
    // end.
    const auto head = [&](const std::string& request, const std::string& headers = "") {
        return request + " HTTP/1.1\r\n" + authorization + headers + "\r\n";
    };
    const auto post = [&](const std::string& path, const std::string& body) {
        return head("POST " + path, Format("Content-Length: {}\r\n", body.size())) + body;
    };
    // A proxy in front may read another length than the first, and take the rest for a request of its own.
    const auto postWithLength = [&](const std::string& lengths) {
        // The body is 11 bytes long, so a case that says 11 is refused for how the length is
        // written and not for its value.
        return head("POST " + scores, lengths) + R"({"score":5})";
    };

    // Some cases sit on either side of a limit: a path of 7,000 characters is still looked up and
    // gets 404, while one of 9,000 gets 414. 1e999 is valid JSON but too large for a double. In
    // the events case the first entry is good and the second is not, and the whole batch has to
    // fail.
    const std::pair<int, std::string> cases[] = {
        {400, post(scores, "")},
        {400, post(scores, "{\"score\": \xff")},
        {400, post(scores, "[5]")},
        {400, post(scores, R"({"score": "5"})")},
        {400, post(scores, R"({"score": -5})")},
        {400, post(scores, R"({"score": 1e999})")},
        {400, post(scores, R"({"score": NaN})")},
        {400, post(scores, R"({"score": 5, "playerId": ")" + other + "\"}")},
        {400, post(scores, std::string(100'000, '['))},
        {413, post(scores, R"({"score": 5})" + std::string(300'000, ' '))},
        {404, post("/v1/boards/Lowscore/scores", R"({"score": 5})")},
        {400, post("/v1/events", R"({"environment": "production", "events": [{"name": "a"}, 7]})")},
        {400, post("/v1/players", R"({"name": "Mine"})")},
        {401, "POST " + scores + " HTTP/1.1\r\nContent-Length: 11\r\n\r\n{\"score\":5}"},
        {411, head("POST " + scores)},
        {anyClientFault, head("POST " + scores, "Transfer-Encoding: chunked\r\nContent-Length: 1\r\n")},
        {415, head("POST " + scores, "Content-Encoding: gzip\r\nContent-Length: 1\r\n")},
        {405, head("DELETE " + scores)},
        {400, head("GET " + scores + "?limit=99999999999")},
        {400, head("GET " + scores + "?limit=101")},
        {404, head("GET /" + std::string(7000, 'a'))},
        {431, head("GET " + scores, "A: " + std::string(5000, 'a') + "\r\nB: " + std::string(5000, 'b') + "\r\n")},
        {400, "Good evening\r\n\r\n"},
        {400, postWithLength("Content-Length: 11\r\nContent-Length: 5\r\n")},
        {400, postWithLength("Content-Length: 11\r\nContent-Length: 11\r\n")},
        {400, postWithLength("Content-Length: +11\r\n")},
        {400, postWithLength("Content-Length: 11, 11\r\n")},
        {400, postWithLength("Content-Length : 11\r\n")},
        // Never taken for the token that it begins with.
        {anyClientFault, "POST " + scores + " HTTP/1.1\r\nAuthorization: Bearer " + token + std::string("\0x", 2) +
                             "\r\nContent-Length: 11\r\n\r\n{\"score\":5}"},
        {414, head("GET /" + std::string(9000, 'a'))},
    };
    for (const auto& [status, request] : cases) {
        // Cut short because some requests run to hundreds of kilobytes.
        SCOPED_TRACE(request.substr(0, 240));
        const std::string answer = SendRaw(backEnd.port, request);
        ASSERT_THAT(answer, StartsWith(status == anyClientFault ? "HTTP/1.1 4" : Format("HTTP/1.1 {} ", status)));
        // The text starts at the blank line that ends the head; JSON allows such white space in
        // front.
        EXPECT_THAT(Json::Parse(answer.substr(answer.find("\r\n\r\n"))).At("reason").AsString(), Not(IsEmpty()));
    }
    EXPECT_THAT(service->TopScores("Highscore", {}).results, IsEmpty());
    EXPECT_THAT(backEnd.StoredEvents(), IsEmpty());
    // The same token and path work with a good body, so the refusals above were due to the
    // requests themselves.
    EXPECT_THAT(SendRaw(backEnd.port, post(scores, R"({"score": 5})")), StartsWith("HTTP/1.1 200 "));
}

TEST(Server, ScoresAcknowledgedToManyPlayersAtOnceSurviveBeingKilled) {
    BackEnd backEnd(BackEndKind::Server);
    constexpr int playerCount = 12;
    std::vector<std::jthread> players;
    for (int score = 1; score <= playerCount; ++score) {
        // The capture connects on the main thread, one service for each player, so that only the
        // writes race with each other.
        players.emplace_back([score, service = backEnd.Connect()] {
            EXPECT_NO_THROW(service->AddScore(service->CreatePlayer().token, "Highscore", score, {}));
        });
    }
    // Destroying a jthread joins it, so every score has been acknowledged before the kill. SIGKILL
    // leaves the server no chance to write anything more.
    players.clear();
    backEnd.server->Stop(SIGKILL);

    backEnd.StartServer();
    const LeaderboardPage page = backEnd.Connect()->TopScores("Highscore", {.limit = 100});
    ASSERT_EQ(std::ssize(page.results), playerCount);
    // Ranks start at 0 and scores run from 1 to 12, so rank 0 holds 12 and rank 11 holds 1. A lost
    // or doubled score would break the row.
    for (const LeaderboardEntry& entry : page.results) EXPECT_EQ(entry.score, playerCount - entry.rank);

    backEnd.server->Stop(SIGKILL);
    EXPECT_EQ(backEnd.server->ReadLine(), "") << "nothing is logged, so no token is";
}

TEST(Server, SaysWhyItCannotStartAndStopsCleanlyWhenAsked) {
    BackEnd running(BackEndKind::Server);
    const std::string fresh = running.DataFolder() / "fresh", damaged = running.DataFolder() / "damaged";
    Files::WriteAllText(damaged, "Dear diary, this is no database.");
    // Status 2 stands for a mistake in the command line, and 1 for a start that failed although
    // the words were right. 65536 is one more than the highest port.
    const std::tuple<std::vector<std::string>, int, const char*> cases[] = {
        {{"--db", fresh}, 2, "--port"},
        {{"--db", fresh, "--port"}, 2, "needs a value"},
        {{"--db", fresh, "--port", "65536"}, 2, "The port"},
        {{"--db", fresh, "--port", "0", "--fast"}, 2, "--fast"},
        {{"--db", fresh, "--port", std::to_string(running.port)}, 1, "Cannot listen"},
        {{"--db", damaged, "--port", "0"}, 1, "not a database"},
    };
    // Taken by value, since the program's path is put in front of the words.
    for (auto [words, status, complaint] : cases) {
        words.insert(words.begin(), BuiltProgram("valmora-server"));
        ChildProcess server(words);
        ASSERT_THAT(server.ReadLine(), HasSubstr(complaint));
        EXPECT_EQ(server.Wait(), status) << complaint;
    }
    EXPECT_EQ(running.server->Stop(SIGTERM), 0);
}

TEST(Server, StopsWithinTwoSecondsWhileAnotherProgramHoldsTheDatabaseAndAnswersWhatIsInLine) {
    BackEnd backEnd(BackEndKind::Server);
    const std::string token = backEnd.Connect()->CreatePlayer().token;
    // Another program's write keeps the store busy for longer than the stop may take.
    online::Database other(backEnd.DatabaseFile());
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without a write, and holds it until the
    // ROLLBACK below.
    other.RunScript("BEGIN IMMEDIATE");
    const std::string body = R"({"environment": "production", "events": [{"name": "startRun"}]})";
    const std::string request =
        Format("POST /v1/events HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", token,
               body.size(), body);
    constexpr std::size_t requestCount = 40;
    std::vector<int> waiting;
    for (std::size_t i = 0; i < requestCount; ++i) waiting.push_back(SendUnread(backEnd.port, request));
    // Once this is answered, the server has read every request before it.
    EXPECT_THAT(SendRaw(backEnd.port, "DELETE / HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 405 "));

    const auto asked = std::chrono::steady_clock::now();
    // The lock is still held here, so the server cannot wait for its writes to go through; it has
    // to give them up and still exit with 0.
    EXPECT_EQ(backEnd.server->Stop(SIGTERM), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
    for (const int socket : waiting) {
        // The server has exited by now, but answers it sent earlier can still be read from each
        // socket. They must be 503, since a 200 would acknowledge an event that was never stored.
        EXPECT_THAT(ReadAll(socket), StartsWith("HTTP/1.1 503 "));
        close(socket);
    }
    other.RunScript("ROLLBACK");
    // Looked at only after the lock is gone, and it agrees with the answers: what was turned down
    // was not stored later.
    EXPECT_THAT(backEnd.StoredEvents(), IsEmpty());
}

TEST(Server, AnswersHonestPlayersWhileManySlowClientsHoldConnections) {
    BackEnd backEnd(BackEndKind::Server);
    constexpr int slowCount = 200;
    // Lives to the end of the test, so the slow connections stay open during the whole exchange
    // below.
    const SlowClients slow(backEnd.port, slowCount);
    // As patient as the game is with an exchange.
    online::RemoteService game(backEnd.Address(), std::chrono::seconds(8));
    const std::string token = game.CreatePlayer().token;
    EXPECT_EQ(game.AddScore(token, board, 57, {}).score, 57);
    EXPECT_EQ(game.TopScores(board, {}).results.size(), 1);
    // Shows that the player was not served by dropping slow clients to make room.
    EXPECT_EQ(slow.OpenCount(), slowCount) << "each is still within its time";
}

TEST(Server, LetsOneAddressHoldOnlyItsShareOfConnectionsWhenAsked) {
    // 0 stands for leaving the option out: then all 100 connections stay open. With 64, the other
    // 36 are turned down.
    for (const int perAddress : {0, 64}) {
        SCOPED_TRACE(perAddress);
        // Declared before the server, so that the folder is removed only after the server object
        // is destroyed.
        const TemporaryFolder folder;
        std::vector<std::string> words = {BuiltProgram("valmora-server"), "--db", folder.Path() / "server.sqlite",
                                          "--port", "0"};
        if (perAddress > 0) words.insert(words.end(), {"--per-address", std::to_string(perAddress)});
        ChildProcess server(words);
        const std::string greeting = server.ReadLine();
        ASSERT_THAT(greeting, StartsWith("Listening"));
        // The port is the last word of the greeting. The substring keeps the space before it,
        // which stoi skips.
        const int port = std::stoi(greeting.substr(greeting.rfind(' ')));
        const SlowClients slow(port, 100, 1);
        // Answered once every one of them has been taken in.
        EXPECT_THAT(online::RemoteService(Format("http://127.0.0.1:{}", port), std::chrono::seconds(60))
                        .TopScores(board, {})
                        .results,
                    IsEmpty());
        EXPECT_EQ(slow.OpenCount(), perAddress > 0 ? perAddress : 100)
            << "the first stay, and the others are turned down";
    }
}

TEST(Server, AcknowledgesNoWriteOnceItsDatabaseIsDeletedAndSaysWhyOnce) {
    BackEnd backEnd(BackEndKind::Server);
    const auto service = backEnd.Connect();
    const std::string token = service->CreatePlayer().token;
    service->AddScore(token, board, 5, {});
    // On POSIX systems a deleted file lives on for a process that has it open, so the server's
    // writes could still succeed and then vanish when it closes the file. That is why it must
    // notice the deletion and refuse.
    for (const char* journal : {"", "-wal", "-shm"}) fs::remove(backEnd.DatabaseFile().string() + journal);

    const std::function<void()> writes[] = {
        [&] { service->AddScore(token, board, 57, {}); },
        [&] { service->CreatePlayer(); },
        [&] { service->AddEvents(token, "production", {{"startRun"}}); },
        [&] { service->AddScore(token, board, 58, {}); },
    };
    // Each kind of write is tried, and the score twice, so that a refusal does not wear off after
    // the first.
    for (const auto& write : writes) EXPECT_EQ(FailureOf(write), OnlineFailure::Unavailable);
    EXPECT_EQ(backEnd.server->Stop(SIGTERM), 0);
    EXPECT_THAT(backEnd.server->ReadLine(), HasSubstr("deleted"));
    // Four writes failed but the reason was logged once; an empty line here means that the output
    // has ended.
    EXPECT_EQ(backEnd.server->ReadLine(), "");
}

TEST(Server, KeepsItsFilesFromOtherUsersAndLeavesAFileThatItRefusesAsItWas) {
    const BackEnd backEnd(BackEndKind::Server);
    // A write makes sure that the journal and its index exist beside the database before their
    // permissions are read.
    backEnd.Connect()->CreatePlayer();
    for (const char* journal : {"", "-wal", "-shm"}) {
        // The permissions must be exactly read and write for the owner, on the journal files as
        // well, since recent writes are kept there before they reach the database.
        EXPECT_EQ(fs::status(backEnd.DatabaseFile().string() + journal).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << journal;
    }

    // The second program also has a table named players, though with other columns, so a familiar
    // name is not enough for the server to take the file as its own.
    const std::function<void(online::Database&)> otherPrograms[] = {
        [](online::Database& database) { database.RunScript("CREATE TABLE recipes (name TEXT, steps TEXT)"); },
        [](online::Database& database) { database.RunScript("CREATE TABLE players (id INTEGER, nickname TEXT)"); },
    };
    const fs::path file = backEnd.DataFolder() / "theirs.sqlite";
    for (const auto& create : otherPrograms) {
        fs::remove(file);
        online::Database database(file);
        create(database);
        // Read before the server starts, to compare the file byte by byte afterwards.
        const std::string bytes = Files::ReadAllText(file);

        ExpectRefused(file);
        EXPECT_TRUE(Files::ReadAllText(file) == bytes);
        // A journal here would mean that the server had begun to use the file before it refused
        // it.
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
}

TEST(Server, LeavesTheJournalThatAnotherProgramLeftBesideItsFileAsItWas) {
    const BackEnd backEnd(BackEndKind::Server);
    const fs::path theirs = backEnd.DataFolder() / "theirs.sqlite", file = backEnd.DataFolder() / "left.sqlite";
    {
        // The copies are made while this connection is open, because SQLite folds the journal into
        // the database and deletes it when the last connection closes. Turning automatic
        // checkpoints off keeps the rows in the journal until then.
        online::Database database(theirs);
        database.RunScript(R"(
            PRAGMA journal_mode = WAL;
            PRAGMA wal_autocheckpoint = 0;
            CREATE TABLE recipes (name TEXT, steps TEXT);
            INSERT INTO recipes VALUES ('bread', 'knead, wait, bake');)");
        // As that program left them when it crashed, with its last writes still in the journal.
        for (const char* journal : {"", "-wal"}) fs::copy_file(theirs.string() + journal, file.string() + journal);
    }
    // Both are taken from the copies, which no program has open, so any difference later is the
    // server's doing.
    const std::string bytes = Files::ReadAllText(file), journal = Files::ReadAllText(file.string() + "-wal");

    ExpectRefused(file);
    EXPECT_TRUE(Files::ReadAllText(file) == bytes);
    // Even opening and closing the database in the usual way would merge the journal and remove
    // it, so its bytes are compared too. Existence is tested first, so a missing journal fails the
    // check without being read.
    EXPECT_TRUE(fs::exists(file.string() + "-wal") && Files::ReadAllText(file.string() + "-wal") == journal);
}

}  // namespace
}  // namespace engine
