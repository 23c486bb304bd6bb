/*
 * Works out, once per physics step, which way a roaming or fleeing enemy walks.
 */
#include "game/enemies/states/moving_states.hpp"

#include "game/services/map_manager.hpp"

namespace game {

void RoamState::Execute() {
    enemy.Walk(direction);
    roamTimer += Time::physicsStep;

    const Vec2 position = enemy.Host().Position();
    if (roamTimer >= roamingDuration || Distance(position, roamPosition) < 0.5f ||
        MapManager::OutOfBounds(position, 2.f, 2.f)) {
        roamTimer = 0.f;
        roamPosition = MapManager::RandomPoint();
        direction = Direction(position, roamPosition);
    }
}

void RunAwayState::Execute() {
    const Vec2 position = enemy.Host().Position();
    // Mirrors the player through the enemy: with the enemy at (4, 0) and the player at (1, 0), the
    // point is (7, 0) before `BoundPoint`.
    const Vec2 fleePoint = MapManager::BoundPoint(position * 2.f - enemy.Player()->Position());
    enemy.Walk(Direction(position, fleePoint));
}

}  // namespace game
