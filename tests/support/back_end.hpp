/// A back end for one test: the store in a data folder, or a real `valmora-server` on loopback.
#pragma once

#include <optional>

#include "engine/app/app.hpp"
#include "engine/online/service.hpp"
#include "engine/os/temporary_folder.hpp"
#include "support/child_process.hpp"
#include "support/engine_fixture.hpp"

namespace support {

enum class BackEndKind { Embedded, Server };

/// Names the runs of a test that takes the kind as its parameter.
void PrintTo(BackEndKind kind, std::ostream* out);

class BackEnd {
public:
    explicit BackEnd(BackEndKind kind);

    /// A way in that bypasses the game, as another player's copy would have.
    std::unique_ptr<engine::online::Service> Connect() const;
    /// For an App that uses this back end, with the same data folder each time.
    engine::AppOptions Options() const;

    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    std::filesystem::path DatabaseFile() const;
    /// As the database holds them, the oldest first.
    std::vector<engine::AnalyticsEvent> StoredEvents() const;

    /// On the port it had before, if it had one.
    void StartServer();
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    const bool embedded;
    engine::TemporaryFolder folder;

public:
    std::optional<ChildProcess> server;
    int port = 0;
};

/// Runs frames that take no game time until every online call, and every call that follows from one, is answered.
void AwaitOnline(EngineFixture& fixture);

/// Why the call fails; none when it does not.
std::optional<engine::OnlineFailure> FailureOf(const std::function<void()>& call);

}  // namespace support
