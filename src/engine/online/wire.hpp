/// The JSON that the server and the game exchange, as docs/server.md describes it. Readers throw `JsonError`.
#pragma once

#include "engine/online/service.hpp"

namespace engine::online::wire {

Json Write(const Player& player);
Json Write(const NewPlayer& created);
Json Write(const LeaderboardEntry& entry);
Json Write(const LeaderboardPage& page);
Json Write(const std::vector<AnalyticsEvent>& events);
Json Write(const OnlineError& error);

Player ReadPlayer(const Json& json);
NewPlayer ReadNewPlayer(const Json& json);
LeaderboardEntry ReadEntry(const Json& json);
LeaderboardPage ReadPage(const Json& json);
std::vector<AnalyticsEvent> ReadEvents(const Json& json);
/// The body has to agree with the status, so that a stranger's "not found" is never taken for "no entry".
OnlineError ReadError(int status, const Json& json);

int StatusOf(OnlineFailure failure);

/// Throws for a member that is not listed, and for anything but an object.
void AllowOnly(const Json& json, std::initializer_list<std::string_view> keys);

}  // namespace engine::online::wire
