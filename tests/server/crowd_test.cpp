// The server under more clients than it has workers for, from one address as behind a proxy and from many. Each case
// is a short form of a benchmark in bench/server_load_bench.cpp, and asserts answers, never times.
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/core/format.hpp"
#include "engine/online/database.hpp"
#include "support/back_end.hpp"
#include "support/crowd.hpp"
#include "support/fake_server.hpp"

namespace engine {
namespace {

using namespace support;
using namespace testing;

/// Every request answered whole, and a busy server said when to come back.
void ExpectAllAnswered(const CrowdOutcome& outcome, int requestCount) {
    EXPECT_EQ(outcome.broken, 0);
    EXPECT_EQ(outcome.unanswered, 0);
    EXPECT_EQ(outcome.refused, 0);
    EXPECT_EQ(outcome.ok + outcome.busy, requestCount);
    EXPECT_EQ(outcome.busyWithRetryAfter, outcome.busy);
}

class Crowd : public TestWithParam<int> {
protected:
    void SetUp() override { RaiseOpenFileLimit(); }

    BackEnd backEnd{BackEndKind::Server};
};

TEST_P(Crowd, AnswersEveryRequestOfClientsThatSendOneAfterAnother) {
    const CrowdOptions options{.clients = 100, .requestsEach = 5, .addresses = GetParam(), .request = [](int, int) {
                                   return TopScoresRequest();
                               }};
    ExpectAllAnswered(RunCrowd(backEnd.port, options), 500);
}

TEST_P(Crowd, AnswersABurstOfNewPlayers) {
    const CrowdOptions options{
        .clients = 1000, .addresses = GetParam(), .request = [](int, int) { return NewPlayerRequest(); }};
    const CrowdOutcome outcome = RunCrowd(backEnd.port, options);
    ExpectAllAnswered(outcome, 1000);
    EXPECT_GT(outcome.ok, 0);
}

TEST_P(Crowd, AnswersManyLargeBodiesAtOnce) {
    const std::string token = backEnd.Connect()->CreatePlayer().token;
    const CrowdOptions options{.clients = 300, .addresses = GetParam(), .request = [&](int client, int) {
                                   return ScoreRequest(token, client, 256 * 1024);
                               }};
    ExpectAllAnswered(RunCrowd(backEnd.port, options), 300);
}

TEST_P(Crowd, StoresAScoreBeforeSlowBodiesThatTakeAllOfTheirRoom) {
    const std::string token = backEnd.Connect()->CreatePlayer().token;
    // More than 32 MiB of large bodies, and more than 4 MiB of bodies of 4 KiB, each sending the start of its body and
    // no more.
    std::vector<int> slow;
    for (int i = 0; i < 1300; ++i) {
        const std::string request = ScoreRequest(token, i, i < 200 ? 256 * 1024 : 4096);
        slow.push_back(ConnectFrom(backEnd.port, GetParam() == 1 ? 0 : 1 + i % GetParam()));
        send(slow.back(), request.data(), request.find("\r\n\r\n") + 8, MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_THAT(SendRaw(backEnd.port, ScoreRequest(token, 5)), StartsWith("HTTP/1.1 200 "));
    // Not one of them has had its answer yet, which only the end of its time would bring.
    int answered = 0;
    for (const int socket : slow) {
        char byte = 0;
        answered += recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0 ? 1 : 0;
        close(socket);
    }
    EXPECT_EQ(answered, 0);
}

INSTANTIATE_TEST_SUITE_P(Server, Crowd, Values(1, 100), [](const auto& info) {
    return info.param == 1 ? std::string("FromOneAddress") : std::string("FromManyAddresses");
});

TEST(Server, AnswersHeadsThatArriveInManyPieces) {
    const BackEnd backEnd(BackEndKind::Server);
    // 1,600 tiny headers in 400 pieces each, few enough to arrive within their time on a busy machine.
    constexpr int connectionCount = 32, pieceCount = 400;
    std::vector<int> sockets;
    // From addresses of their own, which no bound on connections from one address would turn away.
    for (int i = 1; i <= connectionCount; ++i) {
        sockets.push_back(ConnectFrom(backEnd.port, i));
        send(sockets.back(), TopScoresRequest().data(), 44, MSG_NOSIGNAL);
    }
    for (int piece = 0; piece < pieceCount; ++piece) {
        for (const int socket : sockets) send(socket, "a:b\r\na:b\r\na:b\r\na:b\r\n", 20, MSG_NOSIGNAL);
    }
    for (const int socket : sockets) send(socket, "\r\n", 2, MSG_NOSIGNAL);
    int answered = 0;
    for (const int socket : sockets) {
        answered += ReadAll(socket).starts_with("HTTP/1.1 200 ") ? 1 : 0;
        close(socket);
    }
    EXPECT_EQ(answered, connectionCount);
}

TEST(Server, SaysContinueOnceAndOnlyToABodyThatIsWelcome) {
    const BackEnd backEnd(BackEndKind::Server);
    const std::string token = backEnd.Connect()->CreatePlayer().token;
    const std::string request = ScoreRequest(token, 5);
    const std::size_t headEnd = request.find("\r\n\r\n");
    const int socket = SendUnread(backEnd.port, request.substr(0, headEnd) + "\r\nExpect: 100-continue\r\n\r\n");
    char first[25] = {};
    ASSERT_EQ(recv(socket, first, 25, MSG_WAITALL), 25);
    EXPECT_EQ(std::string(first, 25), "HTTP/1.1 100 Continue\r\n\r\n");
    send(socket, request.data() + headEnd + 4, request.size() - headEnd - 4, MSG_NOSIGNAL);
    const std::string rest = ReadAll(socket);
    close(socket);
    EXPECT_THAT(rest, StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(rest, Not(HasSubstr("100 Continue")));

    const std::string tooLarge = Format(
        "POST /v1/boards/Highscore/scores HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: 300000\r\n"
        "Expect: 100-continue\r\n\r\n",
        token);
    EXPECT_THAT(SendRaw(backEnd.port, tooLarge), StartsWith("HTTP/1.1 413 "));
}

TEST(Server, TurnsAwayWhatItCannotServeSoonAndDoesNothingForClientsThatLeft) {
    RaiseOpenFileLimit();
    const BackEnd backEnd(BackEndKind::Server);
    const std::string token = backEnd.Connect()->CreatePlayer().token;
    const std::string body = R"({"environment": "production", "events": [{"name": "startRun"}]})";
    const std::string request =
        Format("POST /v1/events HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", token,
               body.size(), body);
    // Another program's write keeps the store busy, so that the requests wait in line for it.
    online::Database other(backEnd.DatabaseFile());
    other.RunScript("BEGIN IMMEDIATE");
    std::vector<int> leaving, staying;
    for (int i = 0; i < 20; ++i) leaving.push_back(SendUnread(backEnd.port, request));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const int socket : leaving) close(socket);
    // More than the line holds.
    for (int i = 0; i < 1100; ++i) staying.push_back(SendUnread(backEnd.port, request));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.RunScript("ROLLBACK");

    int stored = 0, busy = 0;
    for (const int socket : staying) {
        const std::string answer = ReadAll(socket);
        close(socket);
        if (answer.starts_with("HTTP/1.1 503 ")) {
            EXPECT_THAT(answer, HasSubstr("\r\nRetry-After: "));
            ++busy;
            continue;
        }
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 "));
        ++stored;
    }
    EXPECT_GT(busy, 0) << "the line is bounded";
    // Those that had left were carried out only where a worker had already taken them up.
    EXPECT_LE(std::ssize(backEnd.StoredEvents()), stored + 4);
    EXPECT_GE(std::ssize(backEnd.StoredEvents()), stored);
}

}  // namespace
}  // namespace engine
