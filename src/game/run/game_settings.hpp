/// The one record of the current run. It outlives every scene; the rules read it at the time of use.
#pragma once

#include "game/run/achievement.hpp"
#include "game/run/character_type.hpp"
#include "game/run/item.hpp"
#include "game/run/run_stats.hpp"
#include "game/run/singleton_asset.hpp"
#include "game/run/weapon.hpp"

namespace game {

class GameSettings : public SingletonAsset<GameSettings>, public RunStats {
public:
    /// Starts a new run. The selections, the difficulty, `healthChanged` and `staminaChanged` stay.
    void setInitialValues();
    /// Rises with every reset, so that whoever lent the run a bonus can tell whether it is still that run.
    int ResetCount() const { return resetCount; }

    /// Towards the next level.
    int Xp() const { return xp; }
    /// Grants every level that the amount reaches, one at a time.
    void SetXp(int amount);
    void AddXp(int gain) { SetXp(SaturatingAdd(xp, gain)); }
    int RequiredXpForNextLevel() const;

    // The setters limit to the maximum but not to zero. A changed maximum moves the current value with it.
    int HealthPoints() const { return healthPoints; }
    void SetHealthPoints(int value);
    int MaxHealthPoints() const { return maxHealthPoints; }
    void SetMaxHealthPoints(int value);
    int StaminaPoints() const { return staminaPoints; }
    void SetStaminaPoints(int value);
    int MaxStaminaPoints() const { return maxStaminaPoints; }
    void SetMaxStaminaPoints(int value);

    void addHealthPoints(int amount) { SetHealthPoints(healthPoints + amount); }
    void addMaxHealthPoints(int amount) { SetMaxHealthPoints(maxHealthPoints + amount); }
    void addMaxStamina(int amount) { SetMaxStaminaPoints(maxStaminaPoints + amount); }
    void setEnemyHealthMultiplier(int amount) { enemyHealthMultiplier = amount; }

    /// In the order collected, with repeats.
    std::vector<ItemT4*> GetItemT4List() const;

    Ref<CharacterType> selectedCharacter;
    Ref<Weapon> selectedWeapon;
    /// The difficulty: it scales enemy health, enemy XP and the XP needed for a level.
    int enemyHealthMultiplier = 11;

    bool gameWon = false;
    /// The current wave, counted from 1.
    int waveLevel = 0;
    int killCount = 0;
    int level = 0;
    int itemPoints = 0;
    int maxEnemiesAlive = 0;
    std::vector<Ref<Item>> collectedItems;
    /// Only those of this run.
    std::vector<Ref<Achievement>> unlockedAchievements;

    Event<> healthChanged;
    Event<> staminaChanged;
    /// Emptied by every reset.
    Event<> OnLevelUp;

private:
    int xp = 0;
    int resetCount = 0;
};

}  // namespace game
