/// Chooses the next step of a fight: it imagines a few dozen short walks, with and without a dash, lets what was seen
/// move on meanwhile, and takes the walk that hurts least and gains most.
#pragma once

#include <optional>

#include "sim/sight.hpp"

namespace sim {

struct Move {
    /// A unit vector, or zero to stand.
    Vec2 heading;
    /// The direction of a dash that comes first.
    std::optional<Vec2> dash;
};

/// `age` is how many seconds ago the glance was taken; `headings` is how many directions the device can steer in.
Move ChooseMove(const Sight& sight, float age, const Hero& hero, Vec2 formerHeading, int headings);

}  // namespace sim
