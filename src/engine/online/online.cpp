/*
 * Passes the game's calls on to the one live `OnlineSystem`, which queues them and hands the
 * results over between frames. No state is kept here, and a forwarded call made while no such
 * system exists ends in the `std::logic_error` of `OnlineSystem::Get`. Logging a failure and
 * building the privacy page's address are done on the spot.
 */
#include "engine/online/online.hpp"

#include <cctype>

#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/online/online_system.hpp"
#include "engine/os/platform.hpp"

namespace engine {
namespace {

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // `std::isalnum` is defined for unsigned char values, so a byte above 127 must not reach it as
    // a negative char.
    for (const unsigned char letter : file.string()) {
        const bool isPlain = std::isalnum(letter) || std::string_view("/-._").find(letter) != std::string_view::npos;
        address += isPlain ? std::string(1, letter) : Format("%{:02X}", letter);
    }
    return address;
}

}  // namespace

Future<> OnlineServices::Initialize(std::string environment) {
    return OnlineSystem::Get().Initialize(std::move(environment));
}

bool OnlineServices::IsInitialized() { return OnlineSystem::Get().IsInitialized(); }
const std::string& OnlineServices::ServerAddress() { return OnlineSystem::Get().ServerAddress(); }

void OnlineServices::Warn(std::string_view operation, const OnlineError& error) {
    Log::Warning(Format("{} failed: {}", operation, error.what()));
}

// Both parameters are taken by value because the coroutine may still be suspended when the
// caller's own strings are gone; `operation` is read after the failure.
Routine OnlineServices::Attempt(std::string operation, Routine routine) {
    try {
        co_await routine;
    } catch (const OnlineError& error) {
        Warn(operation, error);
    }
}

Future<> Authentication::SignInAnonymously() { return OnlineSystem::Get().SignIn(); }
bool Authentication::IsSignedIn() { return OnlineSystem::Get().IsSignedIn(); }

void Analytics::StartDataCollection() { OnlineSystem::Get().StartDataCollection(); }

void Analytics::RecordEvent(std::string name, Json::Members parameters) {
    OnlineSystem::Get().Record({std::move(name), std::move(parameters)});
}

Future<> Analytics::Flush() { return OnlineSystem::Get().Flush(); }

std::string Analytics::PrivacyPolicyAddress() {
    OnlineSystem::Get().RequireInitialized();
    return FileAddress(Platform::AssetFolder() / "data" / "privacy.html");
}

Future<LeaderboardPage> Leaderboards::GetScores(std::string board, ScoreQuery query) {
    return OnlineSystem::Get().TopScores(std::move(board), query);
}

Future<LeaderboardEntry> Leaderboards::GetPlayerScore(std::string board, bool includeMetadata) {
    return OnlineSystem::Get().OwnScore(std::move(board), includeMetadata);
}

Future<LeaderboardEntry> Leaderboards::AddPlayerScore(std::string board, double score, Json metadata) {
    return OnlineSystem::Get().AddScore(std::move(board), score, std::move(metadata));
}

}  // namespace engine
