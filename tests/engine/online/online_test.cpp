// The online services inside an App: when answers come, who the player is, and which events are kept.
#include "engine/online/online.hpp"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>

#include "engine/os/files.hpp"
#include "support/back_end.hpp"
#include "support/fake_server.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace support;
using namespace testing;

const std::string board = "Highscore";

// Starts an app on the given options and waits for its first answers. A failed sign-in does not
// throw here, so tests with a troubled server must ask IsSignedIn themselves.
struct SignedInApp : EngineFixture {
    explicit SignedInApp(const AppOptions& options) : EngineFixture(options) {
        OnlineServices::Initialize("production");
        // Without waiting for the initialisation, as the main menu does.
        Authentication::SignInAnonymously();
        AwaitOnline(*this);
    }

    // Value throws the error of a failed answer, which is why failures are tested by wrapping
    // Await in EXPECT_THROW.
    template <class T>
    T Await(const Future<T>& answer) {
        AwaitOnline(*this);
        return answer.Value();
    }

    // The id comes from the answer to a posted score, so calling this leaves a score of 1 on the
    // board unless the player already has a better one.
    std::string PlayerId() { return Await(Leaderboards::AddPlayerScore(board, 1)).playerId; }
};

// Returns the first match in whatever order the system lists the folder, or an empty path if there
// is none. A folder that does not exist makes the iterator throw.
fs::path FileIn(const fs::path& folder, std::string_view extension) {
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == extension) return file;
    }
    return {};
}

fs::path TokenFileIn(const fs::path& folder) { return FileIn(folder, ".token"); }

/// The options of a game that reaches the back end's server through the relay.
AppOptions Through(const Relay& relay, const BackEnd& backEnd) {
    // Only the address changes. The data folder stays the back end's own, so its files can still
    // be found through it.
    AppOptions options = backEnd.Options();
    options.online.serverAddress = relay.Address();
    return options;
}

// The start of the requests that the relays below pick out to spoil and count. Others, such as the
// sign-in, pass through.
const std::string scores = "POST /v1/boards/";

struct OnlineApp : TestWithParam<BackEndKind> {
    BackEnd backEnd{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Online, OnlineApp, Values(BackEndKind::Embedded, BackEndKind::Server));

TEST_P(OnlineApp, ThePlayerComesBackByATokenThatOnlyTheUserCanRead) {
    // The temporary app has quit by the end of the statement, so each such line is a complete run,
    // and the next one starts anew on the same folder.
    const std::string first = SignedInApp(backEnd.Options()).PlayerId();
    const fs::path tokenFile = TokenFileIn(backEnd.DataFolder());
    EXPECT_EQ(fs::status(tokenFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SignedInApp(backEnd.Options()).PlayerId(), first);

    // Neither content brings a player back. The second start must then find the new player, which
    // shows that the useless token was replaced on disk and not merely ignored.
    for (const std::string& useless : {std::string(64, '0'), std::string("torn\r\n")}) {
        Files::WriteAllText(tokenFile, useless);
        const std::string fresh = SignedInApp(backEnd.Options()).PlayerId();
        EXPECT_NE(fresh, first);
        EXPECT_EQ(SignedInApp(backEnd.Options()).PlayerId(), fresh);
    }
}

TEST_P(OnlineApp, ATokenFileDeletedDuringARunIsWrittenAgain) {
    std::string first;
    {
        SignedInApp game(backEnd.Options());
        first = game.PlayerId();
        // The running game still knows its token, and its next request has to put the file back.
        // Otherwise the following start would make a new player.
        fs::remove(TokenFileIn(backEnd.DataFolder()));
        Leaderboards::GetPlayerScore(board);
        AwaitOnline(game);
        EXPECT_FALSE(TokenFileIn(backEnd.DataFolder()).empty());
    }
    EXPECT_EQ(SignedInApp(backEnd.Options()).PlayerId(), first);
}

TEST_P(OnlineApp, AnswersComeBetweenFramesInOrderAndOnlyToLivingOwners) {
    EngineFixture game(backEnd.Options());
    std::vector<std::string> heard;
    const auto listen = [&](const auto& answer, const Tracked& owner, std::string name) {
        // A failed answer is noted with "!" after its name.
        answer.Then(owner,
                    [&heard, name](const auto& result) { heard.push_back(name + (result.HasFailed() ? "!" : "")); });
    };
    // Requested before Initialize, this must fail, yet the failure is delivered between frames
    // like any other answer.
    const Future<LeaderboardPage> tooEarly = Leaderboards::GetScores(board);
    listen(tooEarly, game.listener, "too early");
    listen(OnlineServices::Initialize("production"), game.listener, "initialised");
    // Here no sign-in has been requested yet, so the score fails. The same call after
    // SignInAnonymously succeeds, although the sign-in has not been answered at that point either:
    // requests are carried out in the order they were made.
    listen(Leaderboards::AddPlayerScore(board, 1), game.listener, "nobody's score");
    listen(Authentication::SignInAnonymously(), game.listener, "signed in");
    // The temporary owner dies at the end of this statement, long before the answer comes, so its
    // callback must never run.
    listen(Leaderboards::GetScores(board), Tracked(), "owner gone");
    listen(Leaderboards::AddPlayerScore(board, 1), game.listener, "score");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(OnlineServices::IsInitialized());

    // Without a window the store is repeatable: all of this takes exactly one frame.
    GetParam() == BackEndKind::Embedded ? game.StepFrames(1) : AwaitOnline(game);
    EXPECT_THAT(heard, ElementsAre("too early!", "initialised", "nobody's score!", "signed in", "score"));
    EXPECT_TRUE(Authentication::IsSignedIn());
    EXPECT_THROW(tooEarly.Value(), LeaderboardError);
}

TEST_P(OnlineApp, EventsCountOnlyOnceCollectionHasStartedAndOnlyTheNewestWait) {
    SignedInApp game(backEnd.Options());
    Analytics::RecordEvent("before");
    Analytics::StartDataCollection();
    game.Await(Analytics::Flush());
    EXPECT_THAT(backEnd.StoredEvents(), IsEmpty());

    for (int number = 1; number <= 1000; ++number) Analytics::RecordEvent("tick", {{"number", number}});
    game.Await(Analytics::Flush());
    // The second flush must not store anything twice: the count stays at 32, with number 1000 as
    // the last. Of the 1000 events recorded, the older ones gave way to newer ones.
    game.Await(Analytics::Flush());
    const std::vector<AnalyticsEvent> stored = backEnd.StoredEvents();
    ASSERT_EQ(stored.size(), 32u);
    EXPECT_EQ(stored.back().parameters.at(0).second.AsInteger(), 1000);
}

TEST(Online, StartingUpTouchesNoFileAndQuittingKeepsTheLastScore) {
    const BackEnd backEnd(BackEndKind::Embedded);
    {
        EngineFixture game(backEnd.Options());
        OnlineServices::Initialize("production");
        AwaitOnline(game);
        // Initialising alone leaves the data folder empty. Files may appear only once somebody
        // signs in.
        EXPECT_TRUE(fs::is_empty(backEnd.DataFolder()));
        Authentication::SignInAnonymously();
        // Neither request is awaited. The scope ends at once, so quitting itself has to carry both
        // through to the store.
        Leaderboards::AddPlayerScore(board, 57);
    }
    EXPECT_EQ(backEnd.Connect()->TopScores(board, {}).results.at(0).score, 57);
}

TEST(Online, ADamagedStoreIsSetAsideAndPlayGoesOn) {
    // From plain to subtle: no database at all, one cut in half, one whose bytes 4096 to 8191 are
    // overwritten, and one with a column renamed. "nonsense" has the same 8 letters as "metadata",
    // so no offset shifts and only the schema is wrong.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes = "Dear diary, this is no database."; },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 4096, 4096, 'x'); },
        [](std::string& bytes) { bytes.replace(bytes.find("metadata"), 8, "nonsense"); },
    };
    for (const auto& damage : damages) {
        const BackEnd backEnd(BackEndKind::Embedded);
        SignedInApp(backEnd.Options()).PlayerId();
        std::string bytes = Files::ReadAllText(backEnd.DatabaseFile());
        damage(bytes);
        Files::WriteAllText(backEnd.DatabaseFile(), bytes);

        SignedInApp game(backEnd.Options());
        // PlayerId left a score of 1, and the answer is the player's best, so a 0 shows that the
        // old entry is no longer in use.
        EXPECT_EQ(game.Await(Leaderboards::AddPlayerScore(board, 0)).score, 0);
        EXPECT_THAT(game.warnings, ElementsAre(HasSubstr("set aside")));
        // The damaged bytes must be kept exactly as they were. Comparing inside EXPECT_TRUE keeps
        // a failure from printing the whole file.
        EXPECT_TRUE(Files::ReadAllText(backEnd.DatabaseFile().string() + ".damaged") == bytes);
    }
}

TEST(Online, AStoreThatIsNoRegularFileIsSetAsideAndPlayGoesOn) {
    const std::function<void(const fs::path&)> oddities[] = {
        [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
    };
    for (const auto& make : oddities) {
        const BackEnd backEnd(BackEndKind::Embedded);
        make(backEnd.DatabaseFile());

        SignedInApp game(backEnd.Options());
        EXPECT_EQ(game.Await(Leaderboards::AddPlayerScore(board, 3)).score, 3);
        EXPECT_THAT(game.warnings, ElementsAre(HasSubstr("set aside")));
        // The link itself is examined here, not its target: a proper file has to stand in the
        // store's place.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(backEnd.DatabaseFile())));
        // This check does follow links, so a moved pipe and a moved link to /dev/zero both count
        // as not regular.
        EXPECT_FALSE(fs::is_regular_file(backEnd.DatabaseFile().string() + ".damaged"));
    }
}

TEST(Online, AJournalLeftBesideNoStoreIsSetAsideAndPlayGoesOn) {
    const BackEnd backEnd(BackEndKind::Embedded);
    fs::create_directories(backEnd.DataFolder());
    // SQLite keeps recent writes in a "-wal" file beside the database and an index to them in
    // "-shm". Without the database they belong to nothing, and must not be mixed into a new one.
    const std::string journal = backEnd.DatabaseFile().string() + "-wal", bytes = "the last writes of a lost file";
    Files::WriteAllText(journal, bytes);
    Files::WriteAllText(backEnd.DatabaseFile().string() + "-shm", "its index");

    SignedInApp game(backEnd.Options());
    EXPECT_EQ(game.Await(Leaderboards::AddPlayerScore(board, 4)).score, 4);
    EXPECT_THAT(game.warnings, ElementsAre(HasSubstr("set aside")));
    EXPECT_TRUE(Files::ReadAllText(journal + ".damaged") == bytes);
}

TEST(Online, AServerThatIsDownForAWhileCostsNeitherThePlayerNorTheEvents) {
    BackEnd backEnd(BackEndKind::Server);
    const std::string player = SignedInApp(backEnd.Options()).PlayerId();
    // SIGKILL cannot be handled, so the server gets no chance to finish or tidy up.
    backEnd.server->Stop(SIGKILL);

    SignedInApp game(backEnd.Options());
    EXPECT_FALSE(Authentication::IsSignedIn());
    Analytics::StartDataCollection();
    Analytics::RecordEvent("patient");
    // The flush fails, but the event has to stay queued, because the flush after the restart is
    // expected to deliver it.
    EXPECT_THROW(game.Await(Analytics::Flush()), OnlineError);

    // The running game keeps the address it was given, so the server has to come back on the same
    // one.
    backEnd.StartServer();
    game.Await(Authentication::SignInAnonymously());
    game.Await(Analytics::Flush());
    // The failed sign-in must not have replaced the stored token, or this would be a new player.
    EXPECT_EQ(game.PlayerId(), player);
    EXPECT_THAT(backEnd.StoredEvents(), ElementsAre(Field(&AnalyticsEvent::name, "patient")));
}

TEST(Online, AScoreGoesAgainUntilABusyServerTakesItAndNeverSoonerThanAsked) {
    using enum Relay::Manner;
    struct Case {
        std::deque<Relay::Manner> spoilt;
        int retryAfter;
    };
    // The first requests are spoilt in turn and the next one is forwarded, so three drops make
    // four arrivals. Only the last case asks for a pause, of one second.
    for (const auto& [spoilt, retryAfter] : {Case{{Drops, Drops, Drops}, 0}, Case{{Busy, Busy}, 0}, Case{{Busy}, 1}}) {
        SCOPED_TRACE(Message() << spoilt.size() << " spoilt, then after " << retryAfter << " s");
        const BackEnd backEnd(BackEndKind::Server);
        const Relay relay(backEnd.port, scores, spoilt, Forwards, retryAfter);
        SignedInApp game(Through(relay, backEnd));

        EXPECT_EQ(game.Await(Leaderboards::AddPlayerScore(board, 57)).score, 57);
        EXPECT_THAT(backEnd.Connect()->TopScores(board, {}).results, ElementsAre(Field(&LeaderboardEntry::score, 57)));
        const auto arrivals = relay.Arrivals();
        ASSERT_EQ(arrivals.size(), spoilt.size() + 1);
        // This says something only where a pause was asked for; with 0 it merely holds that time
        // does not run backwards.
        EXPECT_GE(arrivals[1] - arrivals[0], std::chrono::seconds(retryAfter));
        EXPECT_TRUE(FileIn(backEnd.DataFolder(), ".json").empty()) << "nothing waits any more";
    }
}

TEST(Online, AScoreWhoseAnswerNeverCameIsStoredOnceAtTheNextStart) {
    using enum Relay::Manner;
    const Json metadata = Json::Members{{"Weapon", "Spear"}};
    // In the first case the server never sees the score. In the second it has stored it already,
    // and sending it again must not add another entry.
    for (const Relay::Manner lost : {Drops, Swallows}) {
        SCOPED_TRACE(lost == Drops ? "the request was lost" : "the answer was lost");
        const BackEnd backEnd(BackEndKind::Server);
        Relay relay(backEnd.port, scores, {}, lost);
        {
            SignedInApp game(Through(relay, backEnd));
            Leaderboards::AddPlayerScore(board, 57, metadata);
            // Once the request has reached the relay, the score must already be on disk. That is
            // what lets it outlive a run that never hears an answer.
            relay.AwaitArrivals(1);
            const fs::path unsent = FileIn(backEnd.DataFolder(), ".json");
            EXPECT_EQ(fs::status(unsent).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }

        relay.Then(Forwards);
        // Nobody posts the score in this run. Starting up and signing in are enough to send what
        // the last run left behind.
        SignedInApp game(Through(relay, backEnd));
        const std::vector<LeaderboardEntry> top =
            backEnd.Connect()->TopScores(board, {.includeMetadata = true}).results;
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(top[0].score, 57);
        EXPECT_EQ(top[0].metadata, metadata.Dump());
        // The score has to belong to the player who is signed in now, not to a second one made at
        // the restart.
        EXPECT_EQ(game.Await(Leaderboards::GetPlayerScore(board)).playerId, top[0].playerId);
        EXPECT_TRUE(FileIn(backEnd.DataFolder(), ".json").empty());
    }
}

TEST(Online, UnsentScoresThatNoLongerReadAreSetAsideAndPlayGoesOn) {
    const BackEnd backEnd(BackEndKind::Server);
    Relay relay(backEnd.port, scores, {}, Relay::Manner::Drops);
    fs::path unsent;
    {
        SignedInApp game(Through(relay, backEnd));
        Leaderboards::AddPlayerScore(board, 57);
        relay.AwaitArrivals(1);
        unsent = FileIn(backEnd.DataFolder(), ".json");
    }
    // This is valid JSON of the wrong shape, so it gets past the parser and must be refused while
    // its fields are read.
    const std::string damaged = R"({"scores": [{"board": 5}]})";
    Files::WriteAllText(unsent, damaged);

    relay.Then(Relay::Manner::Forwards);
    SignedInApp game(Through(relay, backEnd));
    EXPECT_THAT(game.warnings, Contains(HasSubstr("set aside")));
    EXPECT_EQ(Files::ReadAllText(unsent.string() + ".damaged"), damaged);
    EXPECT_EQ(game.Await(Leaderboards::AddPlayerScore(board, 3)).score, 3);
    // The new score went through, so no file of unsent scores may remain, and the damaged one
    // lives on only under its other name.
    EXPECT_FALSE(fs::exists(unsent));
}

TEST(Online, ASignInGoesAgainWhileTheServerTurnsItAway) {
    using enum Relay::Manner;
    for (const Relay::Manner spoilt : {Busy, Drops, Babbles}) {
        const BackEnd backEnd(BackEndKind::Server);
        const Relay relay(backEnd.port, "POST /v1/players", {spoilt, spoilt});
        const SignedInApp game(Through(relay, backEnd));
        const bool turnedAway = spoilt != Babbles;
        EXPECT_EQ(Authentication::IsSignedIn(), turnedAway);
        // A busy server or a lost connection is tried again, so two spoilt requests and the good
        // one make three. A reply that makes no sense is not worth repeating, and the sign-in
        // fails after one.
        EXPECT_EQ(relay.Arrivals().size(), turnedAway ? 3u : 1u);
    }
}

TEST(Online, AScoreFromBeforeTheSignInWentThroughWaitsForIt) {
    const BackEnd backEnd(BackEndKind::Server);
    Relay relay(backEnd.port, "POST /v1/players", {}, Relay::Manner::Babbles);
    SignedInApp game(Through(relay, backEnd));
    EXPECT_FALSE(Authentication::IsSignedIn());
    // The caller is told that the score failed, since nobody is signed in, but the score itself is
    // kept.
    EXPECT_THROW(game.Await(Leaderboards::AddPlayerScore(board, 57)), LeaderboardError);

    relay.Then(Relay::Manner::Forwards);
    game.Await(Authentication::SignInAnonymously());
    // Nothing was posted again: the sign-in alone sent the score that had been waiting.
    EXPECT_THAT(backEnd.Connect()->TopScores(board, {}).results, ElementsAre(Field(&LeaderboardEntry::score, 57)));
}

// With a time-out of a day, any waiting shows as a test that never ends.
TEST(Online, NeitherAFrameNorQuittingWaitsForASilentServer) {
    const FakeServer server(FakeServer::Manner::Silent);
    EngineFixture game({.online = {server.Address(), std::chrono::hours(24)}});
    OnlineServices::Initialize("production");
    const Future<> signIn = Authentication::SignInAnonymously();
    Leaderboards::GetScores(board);
    // The request must have reached the server before frames are stepped, or they would not show
    // that an open request holds nothing up.
    server.AwaitRequest();
    game.StepFrames(10);
    EXPECT_TRUE(OnlineServices::IsInitialized());
    // The game is destroyed before the server, as it was declared later, so it quits while the
    // server is still there and still silent.
    EXPECT_FALSE(signIn.IsReady());
}

}  // namespace
}  // namespace engine
