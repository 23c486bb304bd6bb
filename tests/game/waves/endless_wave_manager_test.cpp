#include "game/waves/endless_wave_manager.hpp"

#include <gtest/gtest.h>

#include "game/flow/game_manager.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

class Endless : public testing::Test, public support::Arena {
protected:
    Endless() : Arena({.scene = "EndlessGame", .weapon = std::nullopt, .waves = true}) {
        run().SetMaxHealthPoints(10000000);
    }

    EndlessWaveManager& director = *EndlessWaveManager::Instance;
};

TEST_F(Endless, GrowsFasterAndStrongerUpToTheCap) {
    run().maxEnemiesAlive = 20;
    Step(30.f);
    EXPECT_NEAR(director.SpawnTime, 0.375f, 0.001f);
    EXPECT_EQ(run().waveLevel, 15) << "a rise takes one step longer than two seconds";
    Step(35.f);
    EXPECT_EQ(director.SpawnTime, 0.25f);
    EXPECT_EQ(director.enemiesAlive, std::ssize(FindAllWithTag("Enemy")));
    EXPECT_GE(director.enemiesAlive, 19);
    EXPECT_LT(director.enemiesAlive, 60);
    EXPECT_EQ(director.enemiesAliveText->text, Format("Enemies alive: {}", director.enemiesAlive));
}

TEST_F(Endless, ALevelGainedAsThePlayerFallsLeavesTheEndPanelUp) {
    for (const bool levelFirst : {true, false}) {
        Enter("EndlessGame");
        if (levelFirst) run().AddXp(run().RequiredXpForNextLevel());
        GameManager::Instance->EndGame();
        if (!levelFirst) run().AddXp(run().RequiredXpForNextLevel());
        Step(1.f);
        EXPECT_TRUE(FindObject("EndGamePanel")) << levelFirst;
        EXPECT_FALSE(FindObject("ItemCard")) << levelFirst;
    }
}

TEST_F(Endless, ALevelPausesOnlyWhileTheModeLasts) {
    run().AddXp(run().RequiredXpForNextLevel());
    EXPECT_EQ(Time::Scale(), 0.f);

    Enter("Boss");
    run().AddXp(run().RequiredXpForNextLevel());
    EXPECT_EQ(Time::Scale(), 1.f);
}

}  // namespace
}  // namespace game
