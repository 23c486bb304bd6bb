/// Whoever is at the controls.
#pragma once

#include "sim/options.hpp"

namespace sim {

class Pilot {
public:
    virtual ~Pilot() = default;

    /// Before each frame: looks, and injects input.
    virtual void Act() = 0;
    /// True at an end panel from which there is nothing more to play.
    virtual bool IsDone() const { return false; }
    /// True when it has been trying for long to get past the same screen.
    virtual bool IsStuck() const { return false; }
};

}  // namespace sim
