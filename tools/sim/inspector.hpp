/// Looks behind the screen after every frame: checks what must always hold, and hashes the state of the rules.
#pragma once

#include <cstdint>

namespace sim {

class Inspector {
public:
    /// Logs an error for whatever is broken.
    void Inspect();

    /// Of every frame so far.
    std::uint64_t StateHash() const { return hash; }

private:
    void InspectRun();
    void InspectFigures();
    void LookForDeadEnd();

    void Mix(int value);
    void Mix(float value);

    std::uint64_t hash = 0xcbf29ce484222325;
    double lastWayOn = 0.0;
};

}  // namespace sim
