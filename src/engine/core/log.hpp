/// The developer log. Players never see it; tests and the autopilot fail on its errors.
#pragma once

#include <functional>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Sends all messages to `sink` and returns the previous one. An empty sink stands for standard error.
Sink Redirect(Sink sink);

/// Errors logged since the program started.
int ErrorCount();

}  // namespace engine::Log
