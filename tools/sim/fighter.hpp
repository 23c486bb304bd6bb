/// Fights fairly: every move rests on a glance that is a reaction time old.
#pragma once

#include <deque>

#include "sim/eyes.hpp"
#include "sim/hands.hpp"

namespace sim {

class Fighter {
public:
    explicit Fighter(Hands& hands) : hands(hands) {}

    /// In every frame of a fight.
    void Act();
    /// Lets go of the controls, and forgets the fight.
    void Rest();

private:
    static constexpr double reactionTime = 0.2;
    static constexpr double glanceInterval = 0.1;

    void Steer(Vec2 newHeading);

    Hands& hands;
    Eyes eyes;
    /// Seen, and not yet acted on.
    std::deque<Sight> glances;
    double nextGlance = 0.0;
    Vec2 heading;
};

}  // namespace sim
