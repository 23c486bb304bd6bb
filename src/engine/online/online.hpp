/// The online services as the game sees them. A future is never ready when it is returned: its result, or its
/// `OnlineError`, comes between frames. Calls made while the initialisation is under way wait for it.
#pragma once

#include "engine/online/online_error.hpp"
#include "engine/online/records.hpp"
#include "engine/scene/future.hpp"

namespace engine {

namespace OnlineServices {

/// Events are filed under the environment's name. Does not depend on the server being up.
Future<> Initialize(std::string environment);
bool IsInitialized();

/// Where scores and events go. Empty while they stay in the data folder.
const std::string& ServerAddress();

/// Writes the failure to the log as a warning.
void Warn(std::string_view operation, const OnlineError& error);
/// Runs the routine. An online failure ends it with a warning, where any other exception is an error.
Routine Attempt(std::string operation, Routine routine);

}  // namespace OnlineServices

namespace Authentication {

Future<> SignInAnonymously();
bool IsSignedIn();

}  // namespace Authentication

/// All but `Flush` throw `OnlineError` until the services are initialised.
namespace Analytics {

/// Events recorded before this are dropped.
void StartDataCollection();
/// Only the newest few dozen wait for a flush.
void RecordEvent(std::string name, Json::Members parameters = {});
/// Events that could not be delivered wait for the next one.
Future<> Flush();
std::string PrivacyPolicyAddress();

}  // namespace Analytics

/// These fail with a `LeaderboardError`.
namespace Leaderboards {

Future<LeaderboardPage> GetScores(std::string board, ScoreQuery query = {});
/// Fails with `OnlineFailure::NoEntry` for a player without a score.
Future<LeaderboardEntry> GetPlayerScore(std::string board, bool includeMetadata = false);
/// A score that does not beat the player's best changes nothing. `metadata` is an object or null.
Future<LeaderboardEntry> AddPlayerScore(std::string board, double score, Json metadata = {});

}  // namespace Leaderboards

}  // namespace engine
