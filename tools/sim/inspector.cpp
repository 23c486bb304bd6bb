/*
 * Checks the run, the figures and the clock after a frame, and folds what it reads into one 64-bit
 * hash. Inspect calls the three checks in a fixed order, since the hash depends on the order in
 * which values arrive. A broken rule is logged and the inspection goes on.
 */
#include "sim/inspector.hpp"

#include <bit>

#include "game/actors/player_tag.hpp"
#include "game/enemies/enemy_director.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/enemy_helper.hpp"
#include "sim/screens.hpp"

namespace sim {

using namespace game;

namespace {

/// Longer than any slide or deal takes to bring its buttons.
constexpr double longestWait = 5.0;

}  // namespace

void Inspector::Inspect() {
    InspectRun();
    InspectFigures();
    LookForDeadEnd();
}

void Inspector::InspectRun() {
    const GameSettings& run = GameSettings::Instance();
    for (int value :
         {run.waveLevel, run.level, run.Xp(), run.killCount, run.itemPoints, run.HealthPoints(), run.StaminaPoints()}) {
        Mix(value);
    }
    if (run.itemPoints < 0) Log::Error(Format("The run has {} item points", run.itemPoints));
}

void Inspector::InspectFigures() {
    std::vector<Object*> figures = FindAllWithTag(EnemyHelper::activeEnemyTag);
    // Adds up the bools of IsCounted, so an enemy that does not count is still hashed but leaves
    // the sum alone.
    int counted = 0;
    for (const Object* enemy : figures) {
        const auto& health = enemy->Require<EnemyHealth>();
        Mix(health.GetHealthPoints());
        counted += health.IsCounted();
    }
    if (const EnemyDirector* director = EnemyDirector::Current; director && director->enemiesAlive != counted) {
        Log::Error(Format("The director counts {} enemies, but {} of them live", director->enemiesAlive, counted));
    }

    // Joins only now, because the loop above requires an EnemyHealth of each figure.
    if (Object* player = FindPlayer()) figures.push_back(player);
    for (const Object* figure : figures) {
        const Vec2 position = figure->Position();
        Mix(position.x);
        Mix(position.y);
        // One test covers both: an infinite or NaN coordinate makes the sum infinite or NaN too.
        if (!std::isfinite(position.x + position.y)) Log::Error(Format("\"{}\" is nowhere", figure->Name()));
    }
}

void Inspector::LookForDeadEnd() {
    const double now = Time::PreciseRealNow();
    // Controls are searched for only when time stands still and a second has passed since the last
    // way on. If time stops at 20.0 with no controls, the search begins after 21.0 and the error
    // comes in each frame after 25.0.
    if (Time::Scale() > 0.f || (now > lastWayOn + 1.0 && !FrontControls().empty())) lastWayOn = now;
    if (now > lastWayOn + longestWait)
        Log::Error("Dead end: time stands still with nothing to press on " + ScreenName());
}

// The cast to 32 bits keeps a negative value from filling the upper half with ones. Multiplying
// carries bits only upwards, and the rotation brings the high ones back down.
void Inspector::Mix(int value) { hash = std::rotl((hash ^ static_cast<std::uint32_t>(value)) * 0x100000001b3, 29); }
void Inspector::Mix(float value) { Mix(std::bit_cast<int>(value)); }

}  // namespace sim
