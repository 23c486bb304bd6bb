/*
 * Plays the endless mode in simulated time and reads back how its director spawns enemies, sends
 * hazards and stops time for a gained level. The fixture starts the scene with no weapon and a
 * huge health pool, so that a run outlasts the minute that a test watches. A test steers the run
 * through run(), lets time pass with Step or StepFrames, and then compares the director's fields,
 * the scene's objects or the time scale.
 */
#include "game/waves/endless_wave_manager.hpp"

#include <gtest/gtest.h>

#include "content/enemies/hazards.hpp"
#include "game/flow/game_manager.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

class Endless : public testing::Test, public support::Arena {
protected:
    Endless() : Arena({.scene = "EndlessGame", .weapon = std::nullopt, .waves = true}) {
        run().SetMaxHealthPoints(10000000);
    }

    // Bases are built before members, so the arena is set up by the time Instance is dereferenced.
    // Tests that call Enter afterwards look at the run and the scene's objects instead of this
    // reference.
    EndlessWaveManager& director = *EndlessWaveManager::Instance;
};

TEST_F(Endless, GrowsFasterAndStrongerUpToTheCap) {
    run().maxEnemiesAlive = 20;
    Step(30.f);
    EXPECT_NEAR(director.SpawnTime, 0.375f, 0.001f);
    // With steps of 0.02 s a rise comes every 2.02 s: fourteen take 28.28 s and a fifteenth would
    // need 30.3 s, which gives 15 when counted from level 1.
    EXPECT_EQ(run().waveLevel, 15) << "a rise takes one step longer than two seconds";
    Step(35.f);
    EXPECT_EQ(director.SpawnTime, 0.25f);
    EXPECT_EQ(director.enemiesAlive, std::ssize(FindAllWithTag("Enemy")));
    EXPECT_GE(director.enemiesAlive, 19);
    EXPECT_LT(director.enemiesAlive, 60);
    EXPECT_EQ(director.enemiesAliveText->text, Format("Enemies alive: {}", director.enemiesAlive));
}

TEST_F(Endless, HazardsComeEverFasterAndTheScoreStartsAtNothing) {
    run().maxEnemiesAlive = 0;  // the hazards alone
    // Any count but zero will do: it shows that entering the scene resets the score.
    run().killCount = 7;
    Enter("EndlessGame");
    EXPECT_EQ(run().killCount, 0);
    EXPECT_EQ(run().xpCollectionPercentage, 650);

    const Object& explosions = *FindObject(content::ExplosionSpawnerTemplate().Name());
    std::vector<Ref<Object>> markers;
    std::vector<float> explosionTimes;
    std::vector<std::pair<float, std::ptrdiff_t>> runnerBatches;  // when their lines appear, and how many
    std::ptrdiff_t linesBefore = 0;
    const float start = Time::Now();
    while (Time::Now() - start < 61.f) {
        StepFrames();
        std::erase_if(markers, [](const Ref<Object>& marker) { return !marker; });
        for (Object& marker : explosions.Children()) {
            const bool known = std::ranges::find(markers, &marker, &Ref<Object>::Get) != markers.end();
            if (known || marker.Name() != "ExplosionWarning") continue;
            markers.emplace_back(marker);
            explosionTimes.push_back(Time::Now() - start);
        }
        const auto lines = std::ssize(FindAllWithTag(content::WarningTags::line));
        // A batch is counted at the step where lines go from none to some, so its size is right
        // only if all its lines appear together.
        if (linesBefore == 0 && lines > 0) runnerBatches.emplace_back(Time::Now() - start, lines);
        linesBefore = lines;
    }

    ASSERT_GT(explosionTimes.size(), 40u);
    EXPECT_NEAR(explosionTimes[0], 5.f, 0.15f);
    EXPECT_NEAR(explosionTimes[1] - explosionTimes[0], 2.5f, 0.15f);
    EXPECT_NEAR(explosionTimes[2] - explosionTimes[1], 5.f / 3.f, 0.15f);
    // A step of 0.02 s, and a toss of a coin at each step once the interval is over.
    const float lastGaps = (explosionTimes.back() - explosionTimes[explosionTimes.size() - 11]) / 10.f;
    // A fifteenth of 5 s is 0.333 s, which takes 17 steps or 0.34 s, and a fair coin costs one
    // more step on average. Ten gaps are averaged to even out the chance.
    EXPECT_NEAR(lastGaps, 0.34f + 0.02f, 0.04f) << "the interval stops falling at a fifteenth of its start";
    ASSERT_GE(runnerBatches.size(), 2u);
    const auto [first, firstSize] = runnerBatches[0];
    const auto [second, secondSize] = runnerBatches[1];
    EXPECT_GE(first, 15.f);
    EXPECT_LE(first, 30.1f);
    EXPECT_EQ(firstSize, 5);
    EXPECT_GE(second - first, 15.f);
    EXPECT_LE(second - first, 30.1f);
    EXPECT_EQ(secondSize, 6) << "one runner more every 30 s";
}

TEST_F(Endless, ALevelGainedAsThePlayerFallsLeavesTheEndPanelUp) {
    // The level's item cards and the end panel compete for the screen, so both orders are tried.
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
    // This also shows that the pause from the endless scene did not outlive it.
    EXPECT_EQ(Time::Scale(), 1.f);
}

}  // namespace
}  // namespace game
