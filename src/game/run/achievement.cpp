#include "game/run/achievement.hpp"

#include "game/run/game_settings.hpp"

namespace game {

void Achievement::HandleAchievement() {
    std::vector<Ref<Achievement>>& unlocked = GameSettings::Instance().unlockedAchievements;
    // The run's own list matters when the save cannot be written.
    if (!CheckConditions() || CheckIfAlreadyAchieved() || std::ranges::count(unlocked, this, &Ref<Achievement>::Get)) {
        return;
    }
    unlocked.emplace_back(this);
    SaveAchievement();
}

}  // namespace game
