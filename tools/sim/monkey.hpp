/// Presses anything at any time, on every screen, to find what nobody thought of. Left to itself it would never see
/// the second wave, so there are long spells in which a player carries the run on and the monkey only butts in.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/random.hpp"
#include "engine/input/control.hpp"
#include "sim/player.hpp"

namespace sim {

class Monkey : public Pilot {
public:
    explicit Monkey(const Options& options);

    void Act() override;

private:
    void ChangeMood();
    /// Takes the controls for a while.
    void Rampage(float longestSeconds);
    void HandOver();

    void UseKeyboardAndMouse();
    void UseGamepad();
    void UseFingers();
    /// Taps, holds or lets go.
    void UseOneOf(std::span<const engine::Control> buttons);
    /// Mostly on a control, since the rest of the screen is soon exhausted.
    engine::Vec2 SomePoint();
    bool Chance(float probability) { return whim.Value() < probability; }

    /// The player's, with another character, weapon and difficulty each time.
    Options options;
    engine::RandomStream whim;
    float actionsPerSecond = 0.f;
    double rampageEnd = 0.0;
    /// In a patient mood the player has the controls between rampages.
    bool patient = true;  // Until the first change, which comes at once.
    double moodEnd = 0.0;
    std::optional<Player> player;
    bool wasInMenu = true;
    std::array<std::optional<engine::Vec2>, 3> fingers;
};

}  // namespace sim
