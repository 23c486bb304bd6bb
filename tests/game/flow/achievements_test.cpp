/*
 * Checks which weapons the achievements unlock by setting up the state of a run, calling the check
 * or ending the game, and then loading the saved data. Since the result is read from the save, an
 * unlock that is not stored does not count.
 */
#include <gmock/gmock.h>

#include "game/flow/achievement_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/run/statistics_collector.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using support::Arena;
using Kinds = StatisticIdentifierCollection;

// Counts instead of searching, so a weapon stored twice is noticed.
long TimesUnlocked(const std::string& weapon) {
    return std::ranges::count(PersistentDataManager::Load().unlockedWeapons, weapon);
}

TEST(Achievements, EachUnlocksItsWeaponExactlyAtItsThreshold) {
    struct Case {
        const char* weapon;
        int missing, reaching;
        void (*arrange)(GameSettings& run, int value);
    };
    const Case cases[] = {
        {"LASERSCHWERT", 100000, 100001,
         [](GameSettings&, int blood) { StatisticsCollector::Increase(blood, Kinds::Blood); }},
        {"RAPIER", 159, 160, [](GameSettings& run, int speed) { run.movementSpeedPercentage = speed; }},
        {"SPEAR", 0, 1, [](GameSettings& run, int won) { run.gameWon = won; }},
        {"SPEAR", 36, 35,
         [](GameSettings& run, int health) {
             run.gameWon = true;
             run.maxHealthPoints = health;
         }},
        {"FLAMETHROWER", 3, 4, [](GameSettings& run, int wave) { run.waveLevel = wave; }},
        {"FLAMETHROWER", 1, 0,
         [](GameSettings& run, int taken) {
             run.waveLevel = 4;
             StatisticsCollector::Increase(taken, Kinds::Enemy);
         }},
    };
    for (const Case& one : cases) {
        Arena arena;
        // The value that reaches the goal comes twice, because a second check must not unlock the
        // weapon again.
        for (const int value : {one.missing, one.reaching, one.reaching}) {
            // Statistics add up, so without this the blood of one step would count towards the
            // next.
            StatisticsCollector::Init();
            one.arrange(arena.run(), value);
            AchievementManager::Instance->checkAchievements();
            EXPECT_EQ(TimesUnlocked(one.weapon), value == one.reaching) << one.weapon << " at " << value;
        }
    }
}

TEST(Achievements, TheRunThatBringsTheThirdWinnerUnlocksTheFist) {
    Arena arena;
    arena.EditSave([](PersistentData& save) { save.charactersWithWinOnHard = {"Orion", "Phoenix"}; });
    // With two winners saved, this check brings the SCYTHE but not yet the weapon for the third.
    AchievementManager::Instance->checkAchievements();
    EXPECT_THAT(PersistentDataManager::Load().unlockedWeapons, testing::ElementsAre("SHURIKEN", "SCYTHE"));

    arena.run().gameWon = true;
    // Well above the 35 at which a win unlocks the SPEAR, so that one stays out of the count.
    arena.run().maxHealthPoints = 50;
    // Ending the won run has to add its character to the winners before the achievements are
    // checked, or the third would be missed.
    GameManager::Instance->EndGame();
    EXPECT_EQ(TimesUnlocked("FAUSTGOTTES"), 1);
    EXPECT_EQ(arena.run().unlockedAchievements.size(), 2u) << "the Shuriken was there from the start";
}

}  // namespace
}  // namespace game
