/// The heaviest fight that the rules allow. This is the one place where the autopilot sets the game's state itself.
#pragma once

#include "sim/options.hpp"

namespace sim::Stress {

/// Equips the hero with everything and loads the endless mode.
void Begin(const Options& options);
/// Before each frame: keeps the hero alive and the arena full.
void Sustain();

}  // namespace sim::Stress
