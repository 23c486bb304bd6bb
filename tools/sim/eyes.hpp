/// Sees the fight as a player does: only what the camera shows, and motion only by comparing two glances.
#pragma once

#include <map>

#include "engine/physics/collider.hpp"
#include "game/enemies/enemy.hpp"
#include "sim/sight.hpp"

namespace sim {

class Eyes {
public:
    Sight Glance(const engine::Object& player);
    static Hero Feel(const engine::Object& player);

private:
    /// What is remembered of one thing from glance to glance.
    struct Trace {
        Vec2 position;
        Vec2 velocity;
        double firstSeen = 0.0;
        std::uint64_t lastStep = 0;
        /// While an enemy glows: since when, and where the hero stood then.
        std::optional<double> glowingSince;
        Vec2 chargeGoal;
    };

    Trace& Follow(const engine::Object& thing, Vec2 position);
    float AgeOf(const Trace& trace) const { return static_cast<float>(sight.moment - trace.firstSeen); }

    void SeeBodies();
    void SeeEnemy(const game::Enemy& enemy, Trace& trace, Danger& danger);
    void SeeWarnings();
    void SeeOrbs();
    void SeeGrass();

    Sight sight;
    engine::Rect view;
    Vec2 hero;
    /// By instance number. What a glance does not see again is forgotten.
    std::map<int, Trace> traces, formerTraces;
    std::vector<Vec2> knownOrbs;
    std::optional<Vec2> lastBossPlace;
};

}  // namespace sim
