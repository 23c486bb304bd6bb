/*
 * Swaps in a handler that only sets a flag, which Received polls, and puts the former handlers
 * back at the end.
 */
#include "engine/os/stop_signals.hpp"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

void Note(int) { received = 1; }

}  // namespace

StopSignals::StopSignals() : formerInterrupt(std::signal(SIGINT, Note)), formerTerminate(std::signal(SIGTERM, Note)) {}

StopSignals::~StopSignals() {
    std::signal(SIGINT, formerInterrupt);
    std::signal(SIGTERM, formerTerminate);
    // A later instance starts unsignalled.
    received = 0;
}

bool StopSignals::Received() const { return received != 0; }

}  // namespace engine
