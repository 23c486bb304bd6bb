/// Keeps some controls from working a screen that has just come up under them. From the moment it begins, they count
/// again once none of them has been used for half a second.
#pragma once

#include <algorithm>

#include "engine/scene/time.hpp"

namespace engine {

class HoldBack {
public:
    static constexpr double rest = 0.5;

    void Begin() {
        since = Time::PreciseRealNow();
        on = true;
    }
    void End() { on = false; }
    /// Ask `HoldsBack` first: a use is judged by those before it.
    void NoteUse() { lastUse = Time::PreciseRealNow(); }
    bool HoldsBack() {
        if (on && Time::HasReachedReal(std::max(since, lastUse) + rest)) on = false;
        return on;
    }

private:
    double since = 0.0;
    double lastUse = -rest;
    bool on = false;
};

}  // namespace engine
