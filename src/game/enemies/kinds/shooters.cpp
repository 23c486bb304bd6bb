/*
 * Builds the shooters' transitions from distance bands.
 */
#include "game/enemies/kinds/shooters.hpp"

namespace game {

void ShootingEnemy::AddRangeTransitions(std::vector<EnemyTransition>& list, EnemyState& shootState) {
    list.push_back({shootState, [this] { return inAttackRange(); }});
    list.push_back({FirstState(), [this] { return outOfAttackRange(); }});
}

void EnemyRangeRunAway::AddTransitions(std::vector<EnemyTransition>& list) {
    // With a range of 10 it flees up to 5, shoots up to 10 and chases from 15. At 3 the first two
    // conditions both hold.
    list.push_back({runAwayState, [this] { return runAway(); }});
    list.push_back({singleShootState, [this] { return shoot(); }});
    list.push_back({chaseState, [this] { return chase(); }});
}

}  // namespace game
