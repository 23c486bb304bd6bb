// What both back ends promise, and what the way to a server must withstand.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/core/format.hpp"
#include "engine/online/player_names.hpp"
#include "engine/online/remote_service.hpp"
#include "engine/online/store.hpp"
#include "engine/online/token.hpp"
#include "engine/os/files.hpp"
#include "support/back_end.hpp"
#include "support/fake_server.hpp"

namespace engine::online {
namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
using enum OnlineFailure;

const std::string board = "Highscore";

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) all += text;
    return all;
}

struct AnyBackEnd : TestWithParam<BackEndKind> {
    BackEnd backEnd{GetParam()};
    // Made from the back end above, so it must be declared after it. It is also destroyed first.
    std::unique_ptr<Service> service = backEnd.Connect();
};
INSTANTIATE_TEST_SUITE_P(Online, AnyBackEnd, Values(BackEndKind::Embedded, BackEndKind::Server));

TEST_P(AnyBackEnd, RanksByBestScoreAndThenByWhoReachedItFirst) {
    const NewPlayer players[] = {service->CreatePlayer(), service->CreatePlayer(), service->CreatePlayer()};
    struct Step {
        int player;
        double score;
        std::vector<int> ranking;
    };
    // Player 2 ties at 40 but came later than player 1, and player 0 reaches 40 last of all.
    // Repeating 40 or scoring a mere 5 must not cost player 1 its place, so neither may renew the
    // time of arrival. Only 40.5 lifts player 0 to the top.
    const Step steps[] = {{0, 10, {0}},       {1, 40, {1, 0}},   {2, 40, {1, 2, 0}},  {0, 40, {1, 2, 0}},
                          {1, 40, {1, 2, 0}}, {1, 5, {1, 2, 0}}, {0, 40.5, {0, 1, 2}}};
    for (const auto& [player, score, ranking] : steps) {
        SCOPED_TRACE(Message() << "player " << player << " scores " << score);
        service->AddScore(players[player].token, board, score, {});
        const std::vector<LeaderboardEntry> top = service->TopScores(board, {}).results;
        ASSERT_EQ(top.size(), ranking.size());
        for (int rank = 0; rank < std::ssize(top); ++rank) {
            const NewPlayer& expected = players[ranking[rank]];
            EXPECT_EQ(top[rank].playerId, expected.player.id);
            EXPECT_EQ(top[rank].playerName, expected.player.name);
            // Ranks count from 0.
            EXPECT_EQ(top[rank].rank, rank);
            EXPECT_EQ(service->OwnScore(expected.token, board, false).rank, rank);
        }
    }
    EXPECT_THAT(service->TopScores(board, {.limit = 2}).results,
                ElementsAre(Field(&LeaderboardEntry::score, 40.5), Field(&LeaderboardEntry::score, 40)));
}

TEST_P(AnyBackEnd, MetadataStaysWithTheBestScoreAndIsNeverTakenForSql) {
    const std::string token = service->CreatePlayer().token;
    service->AddScore(token, board, 9, Json::Members{{"Weapon", "'); DROP TABLE scores; --"}, {"Level", "ü"}});
    // The answer holds the entry that stands, not the one just sent: 3 does not beat 9, so Spear
    // is dropped along with its score.
    const LeaderboardEntry kept = service->AddScore(token, board, 3, Json::Members{{"Weapon", "Spear"}});

    // Members keep the order they were given in, and the quotes and the umlaut come back
    // untouched.
    const std::string expected = R"({"Weapon":"'); DROP TABLE scores; --","Level":"ü"})";
    EXPECT_EQ(kept.score, 9);
    EXPECT_EQ(service->OwnScore(token, board, true).metadata, expected);
    EXPECT_EQ(service->TopScores(board, {.includeMetadata = true}).results.at(0).metadata, expected);
    // Metadata is left out unless it is asked for.
    EXPECT_FALSE(service->OwnScore(token, board, false).metadata);
    EXPECT_FALSE(service->TopScores(board, {}).results.at(0).metadata);
}

TEST_P(AnyBackEnd, WhatIsRefusedChangesNothing) {
    const std::string token = service->CreatePlayer().token;
    const AnalyticsEvent good{"startRun"};
    const auto score = [&](double value, Json metadata = {}) { service->AddScore(token, board, value, metadata); };
    // The good event goes first, so a batch refused for its second event shows whether the first
    // one slipped in. Events are taken all together or not at all.
    const auto events = [&](AnalyticsEvent second) { service->AddEvents(token, "production", {good, second}); };
    // The last case needs the board to be empty for this player, so it also depends on every
    // refused score before it having left nothing behind. The batch of 33 is one more than the 32
    // events that a game keeps waiting.
    const std::tuple<const char*, OnlineFailure, std::function<void()>> cases[] = {
        {"negative", BadRequest, [&] { score(-1); }},
        {"infinite", BadRequest, [&] { score(HUGE_VAL); }},
        {"not a number", BadRequest, [&] { score(std::nan("")); }},
        {"list as metadata", BadRequest,
         [&] {
             score(1, Json::Array{1, 2});
         }},
        {"long metadata", TooLarge,
         [&] {
             score(1, Json::Members{{"a", std::string(2000, 'x')}});
         }},
        {"other board", UnknownBoard, [&] { service->AddScore(token, "Lowscore", 1, {}); }},
        {"odd board", UnknownBoard, [&] { service->TopScores("../x y", {}); }},
        {"no limit", BadRequest, [&] { service->TopScores(board, {.limit = -1}); }},
        {"made-up token", NotSignedIn, [&] { service->AddScore(MakeToken(), board, 1, {}); }},
        {"the stored hash", NotSignedIn, [&] { service->AddScore(HashOf(token), board, 1, {}); }},
        {"no token", NotSignedIn, [&] { service->AddEvents("", "production", {good}); }},
        {"nameless event", BadRequest, [&] { events({""}); }},
        {"nested parameter", BadRequest,
         [&] {
             // Parameter values must be plain, so even an empty list is refused.
             events({"a", {{"b", Json::Array{}}}});
         }},
        {"long event", TooLarge,
         [&] {
             events({"a", {{"b", std::string(5000, 'x')}}});
         }},
        {"many events", TooLarge, [&] { service->AddEvents(token, "production", std::vector(33, good)); }},
        {"no score yet", NoEntry, [&] { service->OwnScore(token, board, true); }},
    };
    for (const auto& [name, failure, call] : cases) EXPECT_EQ(FailureOf(call), failure) << name;
    EXPECT_THAT(service->TopScores(board, {}).results, IsEmpty());
    EXPECT_THAT(backEnd.StoredEvents(), IsEmpty());
}

TEST_P(AnyBackEnd, KeepsOnlyTheHashOfAToken) {
    const std::string token = service->CreatePlayer().token;
    const std::string file = backEnd.DatabaseFile();
    // Recent writes may still be in the write-ahead log rather than in the main file, so both are
    // searched.
    const std::string stored = Files::ReadAllText(file) + Files::ReadAllText(file + "-wal");
    // Finding the hash shows that the player's row really is among these bytes. Without that, the
    // missing token would prove nothing.
    EXPECT_TRUE(stored.find(HashOf(token)) != std::string::npos);
    EXPECT_TRUE(stored.find(token) == std::string::npos);
    // This is the well-known SHA-256 of "abc". A change of algorithm would turn every stored hash
    // into one that no token matches.
    EXPECT_EQ(HashOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Store, RanksStayRightAmongHundredsOfTiesWhilePlayersImproveAndLeave) {
    const BackEnd backEnd(BackEndKind::Embedded);
    Store store(backEnd.DatabaseFile());
    Database database(backEnd.DatabaseFile());
    // SQLite leaves foreign keys off for each new connection. They have to be on for the deletion
    // below to take the players' scores along.
    database.RunScript("PRAGMA foreign_keys = ON");
    Transaction crowd(database);
    for (int id = 1; id <= 1000; ++id) {
        // The decimal id serves as the token, so the store accepts std::to_string(id) as that
        // player.
        database.Run("INSERT INTO players VALUES (?1, '', ?2)", id, HashOf(std::to_string(id)));
        // Every fourth player gets 7 and the others 0, so 250 are tied at the top and 750 at the
        // bottom.
        database.Run("INSERT INTO scores (board, player, score) VALUES (?1, ?2, ?3)", board, id, id % 4 == 0 ? 7 : 0);
    }
    // SQLite allows one writer at a time, so the crowd must be committed before the store adds
    // scores of its own.
    crowd.Commit();
    // This touches 28 players: 1, 38, 75 and so on up to 1000. Seven of them have a 7 already and
    // must keep their place, while 21 climb from 0 and line up behind the tie.
    for (int id = 1; id <= 1000; id += 37) store.AddScore(std::to_string(id), board, 7, {});
    database.Run("DELETE FROM players WHERE id BETWEEN 300 AND 750");

    int rank = 0;
    // Sorting the whole table and counting along gives each rank the slow way, as a yardstick for
    // what the store works out.
    for (Rows rows = database.Query("SELECT player FROM scores ORDER BY score DESC, arrival"); rows.Next(); ++rank) {
        ASSERT_EQ(store.OwnScore(rows.Text(0), board, false).rank, rank) << "player " << rows.Text(0);
    }
    // Ids 300 to 750 are 451 players, which leaves 549. The count also shows that the loop really
    // ran and that the scores of deleted players went with them.
    EXPECT_EQ(rank, 549);
}

TEST(PlayerNames, AreReadableAndDoNotRepeat) {
    std::set<std::string> names;
    for (int number = 1; number <= 100'000; ++number) names.insert(PlayerName(number));
    EXPECT_EQ(names.size(), 100'000u);
    // Three digits allow 1000 numbers at most, so the two words must supply at least 100
    // combinations to keep 100,000 names apart.
    EXPECT_THAT(PlayerName(1), MatchesRegex("[A-Z][a-z]+ [A-Z][a-z]+ [0-9]{3}"));
}

TEST(ServerAddress, AllowsPlainHttpOnlyOnLoopback) {
    for (const char* good : {"https://example.org", "http://localhost:80", "http://127.8.0.1:9/", "http://[::1]:9"}) {
        EXPECT_NO_THROW(ServerAddress::Parse(good)) << good;
    }
    // Several of these only look like loopback: the name merely begins with it, or it stands
    // before the "@", where a URL holds user data and not the host. The others lack a scheme or a
    // host, have a port that is zero or not a number, or leave a bracket open.
    for (const char* bad : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost.example.org",
                            "http://localhost:80@example.org", "http://192.0.2.1", "http://[::2]", "example.org",
                            "https://", "https://example.org:0", "https://example.org:8x", "https://[::1"}) {
        EXPECT_THROW(ServerAddress::Parse(bad), OnlineError) << bad;
    }
    // Without a port, https means 443, and the slash at the end of the path is dropped so that
    // request paths can be appended.
    EXPECT_THAT(ServerAddress::Parse("https://example.org/game/"), FieldsAre(true, "example.org", 443, "/game"));
}

TEST(RemoteService, TakesNoRubbishForAnAnswerAndWaitsForNobodyForEver) {
    using enum FakeServer::Manner;
    // A good answer by itself. Where a case below contains it, the refusal must come from what
    // surrounds it, such as the status, the headers or the padding.
    const std::string entry = R"({"playerId":"1","playerName":"A","rank":0,"score":1})";
    // The 300,000 spaces come three ways, by HttpReply, in chunks and up to the end of the
    // connection, so the limit on size must hold however the body is delivered. The last two
    // replies show that an error status counts as an answer from the service only when status and
    // body fit together.
    const std::pair<FakeServer::Manner, std::string> servers[] = {
        {Down, ""},
        {Silent, ""},
        {Drips, "HTTP/1.1 200 OK\r\nEndless: "},
        {Answers, ""},
        {Answers, "\x16\x03 not HTTP at all\n"},
        {Answers, "HTTP/1.1 200 " + std::string(200'000, 'K') + "\r\n\r\n"},
        {Answers, "HTTP/1.1 100 Go on\r\n\r\nHTTP/1.1 200 " + std::string(200'000, 'K') + "\r\n\r\n"},
        {Answers, HttpReply(200, "<html>")},
        {Answers, HttpReply(200, "{}")},
        {Answers, HttpReply(200, R"({"playerId":"1","playerName":"A","rank":2147483647,"score":1})")},
        {Answers, HttpReply(200, entry + std::string(300'000, ' '))},
        {Answers, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunked(entry + std::string(300'000, ' '))},
        {Answers, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + entry + std::string(300'000, ' ')},
        {Answers, "HTTP/1.1 200 OK\r\n" + Repeated("A: b\r\n", 2000) +
                      Format("Content-Length: {}\r\n\r\n{}", entry.size(), entry)},
        {Answers, HttpReply(302, entry)},
        {Answers, HttpReply(404, "Not Found")},
        {Answers, HttpReply(500, R"({"error":"no-entry","reason":""})")},
    };
    for (const auto& [manner, reply] : servers) {
        const FakeServer server(manner, reply);
        // The 300 ms have to end the exchange even with a server that accepts the connection and
        // never completes a reply.
        RemoteService service(server.Address(), 300ms);
        EXPECT_EQ(FailureOf([&] { service.OwnScore(MakeToken(), board, true); }), Unavailable) << reply.substr(0, 90);
    }
}

TEST(RemoteService, TalksOnlyToATrustedCertificateOfTheRightName) {
    const TemporaryFolder folder;
    const std::string key = folder.Path() / "key.pem", certificate = folder.Path() / "certificate.pem";
    // The certificate is signed by its own key and names only localhost, so it is good for nobody
    // who was not told to trust it, nor under any other name.
    ChildProcess making({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=localhost", "-addext",
                         "subjectAltName=DNS:localhost", "-keyout", key, "-out", certificate});
    ASSERT_EQ(making.Wait(), 0);
    ChildProcess server(
        {"openssl", "s_server", "-www", "-no_dhe", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate});
    // Port 0 lets the system choose a free one, and this line tells which. Waiting for it also
    // ensures that the server is listening before the first connection.
    const std::string greeting = server.ReadLine();
    ASSERT_THAT(greeting, StartsWith("ACCEPT"));
    // The text from the last colon on is kept, colon included, so it can be put straight behind
    // the host.
    const auto statusFrom = [port = greeting.substr(greeting.rfind(':'))](const std::string& host,
                                                                          const std::string& trusted) {
        return HttpClient(ServerAddress::Parse("https://" + host + port), 60s, trusted).Send({"GET", "/"}).status;
    };
    // Turns each outcome into text, so that one matcher can tell them apart. A NoAnswer is worded
    // with "busy", which the checks below forbid, because it would mean trying again later.
    const auto refusal = [&](const std::string& host, const std::string& trusted) -> std::string {
        try {
            return "status " + std::to_string(statusFrom(host, trusted));
        } catch (const NoAnswer& missing) {
            return "taken for a busy server: " + std::string(missing.what());
        } catch (const OnlineError& refused) {
            return refused.what();
        }
    };

    // The same server must succeed first, or the refusals below could have any other cause.
    EXPECT_EQ(statusFrom("localhost", certificate), 200);
    // Whatever words the library has for them, a certificate that nobody vouches for and a trusted one for another
    // name are both refused, as a fault of the certificate and not as a server that may answer later.
    EXPECT_THAT(refusal("localhost", ""), AllOf(HasSubstr("certificate"), Not(HasSubstr("busy"))));
    // This reaches the same server with the same trusted certificate, but by an address that the
    // certificate does not name.
    EXPECT_THAT(refusal("127.0.0.1", certificate), AllOf(HasSubstr("certificate"), Not(HasSubstr("busy"))));
}

}  // namespace
}  // namespace engine::online
