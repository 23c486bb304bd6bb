/// Plays one run from the title on: sets it up in the menus, picks cards, and goes on to the ranked mode when that is
/// offered. The idle pilot is the same without a fighter.
#pragma once

#include <optional>

#include "engine/scene/time.hpp"
#include "sim/fighter.hpp"
#include "sim/pilot.hpp"

namespace sim {

class Player : public Pilot {
public:
    explicit Player(const Options& options);

    void Act() override;
    bool IsDone() const override { return done; }
    bool IsStuck() const override;
    /// Releases whatever is held.
    void LetGo();

private:
    void WorkMenu();
    engine::Selectable* ChooseSetUp(const std::vector<engine::Selectable*>& controls) const;

    const Options& options;
    std::unique_ptr<Hands> hands;
    std::optional<Fighter> fighter;

    /// The instance numbers of the controls in view. When they change, the player first has to read.
    std::vector<int> seenControls;
    double seenSince = engine::Time::PreciseRealNow();
    double nextPress = 0.0;
    bool done = false;
};

}  // namespace sim
