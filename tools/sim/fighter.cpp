/*
 * Takes a glance every 0.1 s, queues it, and once it is 0.2 s old turns it into a heading and
 * perhaps a dash. The hero's own state is felt afresh at that moment, not taken from the glance.
 */
#include "sim/fighter.hpp"

#include "game/actors/player_tag.hpp"
#include "sim/tactics.hpp"

namespace sim {

using namespace game;

void Fighter::Act() {
    const Object* player = FindPlayer();
    if (!player) return;

    if (Time::HasReached(nextGlance)) {
        nextGlance = Time::PreciseNow() + glanceInterval;
        glances.push_back(eyes.Glance(*player));
    }
    // Until the oldest glance is due, the last heading stays in force.
    if (glances.empty() || !Time::HasReached(glances.front().moment + reactionTime)) return;

    const auto age = static_cast<float>(Time::PreciseNow() - glances.front().moment);
    const Move move = ChooseMove(glances.front(), age, Eyes::Feel(*player), heading, hands.Headings());
    glances.pop_front();
    Steer(move.heading);
    if (move.dash) hands.Dash(player->Position(), *move.dash);
}

void Fighter::Rest() {
    Steer({});
    glances.clear();
    eyes = {};
}

void Fighter::Steer(Vec2 newHeading) {
    // Hands are told only of changes, so an unchanged heading injects no new input.
    if (std::exchange(heading, newHeading) != newHeading) hands.Steer(heading);
}

}  // namespace sim
