/*
 * The transitions of the enemies that chase or roam.
 */
#include "game/enemies/kinds/chasers.hpp"

namespace game {

void EnemyBase::AddTransitions(std::vector<EnemyTransition>& list) {
    list.push_back({chaseState, [] { return true; }});
}

void EnemyBrawler::AddTransitions(std::vector<EnemyTransition>& list) {
    list.push_back({chaseState, [] { return true; }});
}

void EnemyBaseRoam::AddTransitions(std::vector<EnemyTransition>& list) {
    // Between 8 and 10 units neither condition holds, so at 9 it stays in the state it is in.
    list.push_back({roamState, [this] { return DistanceToPlayer() >= 10.f; }});
    list.push_back({chaseState, [this] { return DistanceToPlayer() <= 8.f; }});
}

}  // namespace game
