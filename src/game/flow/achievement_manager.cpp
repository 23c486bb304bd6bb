/*
 * Calls `HandleAchievement` on each held achievement when `endGameAction` is raised;
 * `GameManager::Instance` must be set before the subscription.
 */
#include "game/flow/achievement_manager.hpp"

#include "game/flow/game_manager.hpp"

namespace game {

void AchievementManager::CreateStep() {
    if (!ClaimInstance(Instance, *this)) return;
    GameManager::Instance->endGameAction.Subscribe(*this, &AchievementManager::checkAchievements);
}

void AchievementManager::checkAchievements() {
    for (const Ref<Achievement>& achievement : achievements) achievement->HandleAchievement();
}

}  // namespace game
