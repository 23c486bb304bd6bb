/*
 * Gives a test either a store opened straight from a database file or a real server process,
 * behind the same calls. The constructor makes the data folder and, for the server kind, starts
 * the process, which also settles the port that Address needs for Connect and Options.
 * StoredEvents goes past both and reads the database file itself.
 */
#include "support/back_end.hpp"

#include <ostream>
#include <thread>

#include "engine/online/online_system.hpp"
#include "engine/online/remote_service.hpp"
#include "engine/online/store.hpp"

namespace support {

using namespace engine;

namespace {

/// Generous, because a busy machine must not fail a test.
constexpr std::chrono::seconds timeout{120};

}  // namespace

void PrintTo(BackEndKind kind, std::ostream* out) { *out << (kind == BackEndKind::Embedded ? "Embedded" : "Server"); }

BackEnd::BackEnd(BackEndKind kind) : embedded(kind == BackEndKind::Embedded) {
    std::filesystem::create_directory(DataFolder());
    if (!embedded) StartServer();
}

std::unique_ptr<online::Service> BackEnd::Connect() const {
    if (embedded) return std::make_unique<online::Store>(DatabaseFile());
    return std::make_unique<online::RemoteService>(Address(), timeout);
}

AppOptions BackEnd::Options() const {
    return {.dataFolder = DataFolder(), .online = {embedded ? "" : Address(), timeout}};
}

std::filesystem::path BackEnd::DatabaseFile() const {
    return embedded ? DataFolder() / "online.sqlite" : folder.Path() / "server.sqlite";
}

std::vector<AnalyticsEvent> BackEnd::StoredEvents() const {
    online::Database database(DatabaseFile());
    std::vector<AnalyticsEvent> events;
    for (online::Rows rows = database.Query("SELECT name, parameters FROM events ORDER BY id"); rows.Next();) {
        events.push_back({rows.Text(0), Json::Parse(rows.Text(1)).AsObject()});
    }
    return events;
}

void BackEnd::StartServer() {
    // Any earlier child is destroyed first, which kills and reaps it before the new one starts on
    // the same database. The port is 0 on the first start and the known one after that.
    server.emplace(std::vector<std::string>{BuiltProgram("valmora-server"), "--db", DatabaseFile(), "--port",
                                            std::to_string(port)});
    const std::string greeting = server->ReadLine();
    if (!greeting.starts_with("Listening on 127.0.0.1,")) throw std::runtime_error("The server says: " + greeting);
    // The number follows the last space: from " 40123" stoi skips the space and yields 40123. It
    // is kept, so a restart asks for the same port.
    port = std::stoi(greeting.substr(greeting.rfind(' ')));
}

void AwaitOnline(EngineFixture& fixture) {
    // A frame runs before the first look at IsIdle, so calls that this frame starts are waited for
    // too.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        fixture.app.Frame(0.f);
    } while (!OnlineSystem::Get().IsIdle());
}

// Only an OnlineError becomes a result; other exceptions pass through to the test.
std::optional<OnlineFailure> FailureOf(const std::function<void()>& call) {
    try {
        call();
        return std::nullopt;
    } catch (const OnlineError& error) {
        return error.failure;
    }
}

}  // namespace support
