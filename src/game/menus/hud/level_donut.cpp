/*
 * Each late step copies level and experience from the run before redrawing, so the fields here are
 * only a display copy.
 */
#include "game/menus/hud/level_donut.hpp"

#include "game/run/game_settings.hpp"

namespace game {

void LevelDonut::LateStep() {
    const GameSettings& run = GameSettings::Instance();
    currentLevel = run.level;
    currentXP = static_cast<float>(run.Xp());
    xpToNextLevel = static_cast<float>(run.RequiredXpForNextLevel());
    UpdateUI();
}

void LevelDonut::UpdateUI() {
    progressRing->SetFillAmount(currentXP / xpToNextLevel);
    levelText->text = std::to_string(currentLevel);
}

void LevelDonut::AddXP(float amount) {
    currentXP += amount;
    // One gain can pass several levels: 90 of 100 plus 150 leaves 20 of 140, two levels up.
    while (currentXP >= xpToNextLevel) {
        currentXP -= xpToNextLevel;
        xpToNextLevel += 20.f;
        ++currentLevel;
    }
    UpdateUI();
}

}  // namespace game
