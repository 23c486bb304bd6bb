// The server under more clients than it has workers for, from one address as behind a proxy and from many. Each case
// is a short form of a benchmark in bench/server_load_bench.cpp, and asserts answers, never times.
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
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

INSTANTIATE_TEST_SUITE_P(Server, Crowd, Values(1, 100), [](const auto& info) {
    return info.param == 1 ? std::string("FromOneAddress") : std::string("FromManyAddresses");
});

/// Of the process, in seconds, as the kernel has counted it.
double CpuSeconds(pid_t process) {
    std::ifstream stat(Format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> words((std::istream_iterator<std::string>(fields)), {});
    // utime and stime, the 14th and 15th fields of the whole line.
    return (std::stod(words.at(11)) + std::stod(words.at(12))) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST(Server, ReadsEachPieceOfAHeadOnce) {
    const BackEnd backEnd(BackEndKind::Server);
    constexpr int connectionCount = 64, headerCount = 1500;
    std::vector<int> sockets;
    for (int i = 0; i < connectionCount; ++i)
        sockets.push_back(SendUnread(backEnd.port, TopScoresRequest().substr(0, 44)));
    const double before = CpuSeconds(backEnd.server->Id());
    for (int header = 0; header < headerCount; ++header) {
        for (const int socket : sockets) send(socket, "a:b\r\n", 5, MSG_NOSIGNAL);
        if (header % 8 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const int socket : sockets) send(socket, "\r\n", 2, MSG_NOSIGNAL);
    for (const int socket : sockets) {
        EXPECT_THAT(ReadAll(socket), StartsWith("HTTP/1.1 200 "));
        close(socket);
    }
    // Reading each head again from its start whenever a piece came took over 10 seconds here; once, a small part of
    // one.
    EXPECT_LT(CpuSeconds(backEnd.server->Id()) - before, 2.0);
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
    for (int i = 0; i < 300; ++i) staying.push_back(SendUnread(backEnd.port, request));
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
