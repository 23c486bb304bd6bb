/*
 * Resets the run and keeps its experience, health and stamina consistent as they change.
 * Experience is turned into levels in a loop, and both pairs of current and maximum values go
 * through one helper.
 */
#include "game/run/game_settings.hpp"

#include "game/services/audio_manager.hpp"

namespace game {
namespace {

void ChangeMaximum(int newMaximum, int& maximum, int& current, const Event<>& changed) {
    // The current value moves by the same step as the maximum: from 10 to 15, a current 4 becomes
    // 9.
    const int difference = newMaximum - std::exchange(maximum, newMaximum);
    if (maximum <= 0) return;
    current = std::min(current + difference, maximum);
    changed.Raise();
}

}  // namespace

void GameSettings::setInitialValues() {
    // The perk has to take back its loan while the old stats still stand, before they are
    // overwritten below.
    if (selectedCharacter) selectedCharacter->OnRunEnd();
    ++resetCount;

    killCount = 0;
    itemPoints = 0;
    gameWon = false;
    waveLevel = 1;
    maxEnemiesAlive = 95;
    level = 1;
    SetXp(0);

    // The cast limits the assignment to the inherited stats; selections and counters are left
    // alone.
    static_cast<RunStats&>(*this) = RunStats::Initial();
    collectedItems.clear();
    if (selectedCharacter) selectedCharacter->OnInit();
    if (selectedWeapon) selectedWeapon->OnInit();

    unlockedAchievements.clear();
    OnLevelUp.Clear();
}

void GameSettings::SetXp(int amount) {
    xp = amount;
    // The need is worked out again after each level, since it grows with the level. A need of 0 or
    // less ends the loop, which would otherwise never finish.
    for (int need = RequiredXpForNextLevel(); need > 0 && xp >= need; need = RequiredXpForNextLevel()) {
        xp -= need;
        ++level;
        ++itemPoints;
        OnLevelUp.Raise();
        AudioManager::Instance->Play(Sound::LevelUp);
    }
}

int GameSettings::RequiredXpForNextLevel() const {
    return SaturatingMultiply(enemyHealthMultiplier, ToInt(110.0 * std::exp(0.146 * level)));
}

void GameSettings::SetHealthPoints(int value) {
    healthPoints = std::min(value, maxHealthPoints);
    healthChanged.Raise();
}

void GameSettings::SetStaminaPoints(int value) {
    staminaPoints = std::min(value, maxStaminaPoints);
    staminaChanged.Raise();
}

void GameSettings::SetMaxHealthPoints(int value) { ChangeMaximum(value, maxHealthPoints, healthPoints, healthChanged); }

void GameSettings::SetMaxStaminaPoints(int value) {
    ChangeMaximum(value, maxStaminaPoints, staminaPoints, staminaChanged);
}

std::vector<ItemT4*> GameSettings::GetItemT4List() const {
    std::vector<ItemT4*> items;
    for (const Ref<Item>& item : collectedItems) {
        if (ItemT4* hooks = item->AsT4()) items.push_back(hooks);
    }
    return items;
}

}  // namespace game
