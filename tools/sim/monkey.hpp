/// Presses anything at any time, on every screen, to find what nobody thought of.
#pragma once

#include <optional>
#include <span>

#include "engine/core/random.hpp"
#include "engine/input/control.hpp"
#include "sim/pilot.hpp"

namespace sim {

class Monkey : public Pilot {
public:
    explicit Monkey(const Options& options);

    void Act() override;

private:
    void UseKeyboardAndMouse();
    void UseGamepad();
    void UseFingers();
    /// Taps, holds or lets go.
    void UseOneOf(std::span<const engine::Control> buttons);
    /// Mostly on a control, since the rest of the screen is soon exhausted.
    engine::Vec2 SomePoint();
    bool Chance(float probability) { return whim.Value() < probability; }

    DeviceChoice device;
    engine::RandomStream whim;
    float actionsPerSecond = 0.f;
    double nextMood = 0.0;
    std::array<std::optional<engine::Vec2>, 3> fingers;
};

}  // namespace sim
