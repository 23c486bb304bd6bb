/*
 * Hands each message to the current sink, or to standard error while there is none, and counts
 * errors under the same lock.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

// Recursive because `Write` calls the sink with the lock held, and that sink may call `ErrorCount`
// on the same thread.
std::recursive_mutex mutex;
Sink currentSink;
int errors = 0;

void Write(Level level, const char* label, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (level == Level::Error) ++errors;
    if (currentSink) {
        currentSink(level, message);
    } else {
        // The explicit length is needed because a `string_view` need not end in a zero byte.
        std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(message.size()), message.data());
    }
}

}  // namespace

void Info(std::string_view message) { Write(Level::Info, "info", message); }
void Warning(std::string_view message) { Write(Level::Warning, "warning", message); }
void Error(std::string_view message) { Write(Level::Error, "error", message); }

Sink Redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

int ErrorCount() {
    const std::scoped_lock lock(mutex);
    return errors;
}

}  // namespace engine::Log
