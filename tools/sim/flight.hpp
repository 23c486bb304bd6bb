/// One start of the game with a pilot at the controls.
#pragma once

#include "sim/options.hpp"
#include "sim/report.hpp"

namespace sim {

/// Returns when the pilot is done, the time is up or something went wrong.
Report Fly(const Options& options);

}  // namespace sim
