/// What the back end accepts. Each check throws the `OnlineError` that says why not.
#pragma once

#include <cstddef>

#include "engine/online/records.hpp"

namespace engine::online {

inline constexpr int mostScoresPerPage = 100;
inline constexpr std::size_t mostEventsPerBatch = 32;
/// Of a request or an answer. The largest valid ones fit.
inline constexpr std::size_t mostBodyBytes = 256 * 1024;

void CheckBoard(const std::string& board);
void CheckScore(double score, const Json& metadata);
void CheckQuery(ScoreQuery query);
void CheckEvents(const std::string& environment, const std::vector<AnalyticsEvent>& events);

/// One to 64 ASCII letters, digits, '_' or '-': safe in an address and in a log.
bool IsPlainName(std::string_view name);

}  // namespace engine::online
