/*
 * Runs short scripted waves through the wave director and checks what each wave's end clears,
 * announces and carries over into the next. The fixture lists two waves of five seconds, a test
 * fills them in and calls initWaveManager, and WaveResume then starts the wave that follows a
 * pause. The fixture counts the pauses, which is how tests know that a wave is over. The first-run
 * tests use the same arena with tutorial cards turned on, which stop time in the middle of a wave.
 */
#include "game/waves/wave_manager.hpp"

#include <gtest/gtest.h>

#include "content/enemies/enemies.hpp"
#include "game/actors/xp.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/flow/game_manager.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

/// An unarmed, unkillable player under two short waves that each test fills in.
class Waves : public testing::Test, public support::Arena {
protected:
    explicit Waves(bool cards = false) : Arena({.weapon = std::nullopt, .waves = true, .tutorialCards = cards}) {
        run().SetMaxHealthPoints(100000);
        first.durationInSeconds = second.durationInSeconds = 5;
        // The tests go on editing first and second after this line and count on the director
        // seeing the changes.
        director.waveLevels = {first, second};
        GameManager::Instance->wavePauseAction.Subscribe(listener, [this] { ++pauses; });
    }

    // Resumes, then steps until the pause count rises, for 30 s at most. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    void PlayToThePause() {
        const int before = pauses;
        GameManager::Instance->WaveResume();
        ASSERT_TRUE(StepUntil([&] { return pauses > before; }, 30.f));
    }

    static void Kill(Object& enemy) {
        enemy.Require<EnemyHealth>().TakeDamage(10000000, StatisticIdentifierCollection::Fire, 1.f);
    }

    WaveManager& director = *WaveManager::Instance;
    WaveLevel first, second;
    int pauses = 0;
};

TEST_F(Waves, CountDownClearTheArenaAndPauseForTheChoice) {
    first.enemiesPerSecond = 2.f;
    first.enemySpawnObjects = {{content::EnemyTemplate("EnemyBase"), 1}};
    director.initWaveManager();
    // Gives the end of the wave some experience to clear away: it outlasts the enemies and goes
    // only with the pause.
    XpPool::Take().Init({25.f, 25.f}, 1);

    Step(1.4f);
    EXPECT_EQ(director.enemiesAlive, 0) << "a group is announced for a second";
    // After 1.4 s of a five-second wave 3.6 s are left, shown as 4.
    EXPECT_EQ(director.waveTimer->text, "4");
    EXPECT_EQ(director.waveLevelGame->text, "Wave 1");
    Step(3.5f);
    EXPECT_GT(director.enemiesAlive, 0);
    EXPECT_EQ(director.enemiesAlive, std::ssize(FindAllWithTag("Enemy")));
    EXPECT_EQ(director.waveLevelGame->text, "");

    Step(2.5f);
    EXPECT_EQ(TimesPlayed("ticking"), 3);
    EXPECT_EQ(TimesPlayed("Gong"), 1);
    EXPECT_EQ(run().waveLevel, 2);
    EXPECT_EQ(director.enemiesAlive, 0);
    EXPECT_FALSE(FindWithTag("Enemy"));
    EXPECT_TRUE(FindWithTag("Xp"));
    // 7.4 s have passed and the pause is still to come; it is there at 7.6 s, so about two and a
    // half seconds lie between the gong and the choice.
    EXPECT_EQ(pauses, 0);

    Step(0.2f);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(FindWithTag("Xp"));
    GameManager::Instance->WaveResume();
    StepFrames();
    EXPECT_EQ(director.waveLevelGame->text, "Wave 2");
}

TEST_F(Waves, NoGroupArrivesAfterTheGongAtALowFrameRate) {
    // A coarse frame does not divide the wave evenly: frame 53 ends at 4.93 s and frame 54 at 5.02
    // s. Groups announced in the last second are still due when the gong sounds.
    frameSeconds = 0.093f;
    first.enemiesPerSecond = 50.f;
    first.enemySpawnObjects = {{content::EnemyTemplate("EnemyBase"), 1}};
    director.initWaveManager();
    // A limit this high cannot be what keeps a late group out.
    director.maxEnemiesAlive = 10000;

    PlayToThePause();
    EXPECT_EQ(director.enemiesAlive, 0);
}

TEST_F(Waves, TheExplosionTimerRunsOnIntoTheNextWave) {
    first.spawnExplosions = second.spawnExplosions = true;
    first.timeBetweenExplosions = second.timeBetweenExplosions = 4.f;
    second.totalExplosionsInWave = 1;
    director.initWaveManager();
    PlayToThePause();

    GameManager::Instance->WaveResume();
    StepFrames();
    // Four of the first wave's five seconds already fill the interval, so the spawner is there
    // after one step. A timer restarted with the wave would need four seconds more.
    EXPECT_TRUE(FindObject(director.explosionSpawnerTemplate.Name()));
}

TEST_F(Waves, AFullArenaHoldsBackTheHazardsAndSpentSpawnersGo) {
    first.durationInSeconds = 60;
    first.enemiesPerSecond = 5.f;
    first.enemySpawnObjects = {{content::EnemyTemplate("EnemyBase"), 1}};
    first.spawnExplosions = true;
    first.totalExplosionsInWave = 1;
    first.timeBetweenExplosions = 1.f;
    director.initWaveManager();
    // With room for no enemy the arena counts as full from the start, and the explosion due after
    // a second has to wait.
    director.maxEnemiesAlive = 0;
    const auto exploding = [&] { return FindObject(director.explosionSpawnerTemplate.Name()) != nullptr; };

    EXPECT_FALSE(StepUntil(exploding, 3.f));
    director.maxEnemiesAlive = 95;
    // The explosion was held back and not dropped, so it comes soon after there is room. As the
    // wave's only one, it leaves no spawner behind six seconds later.
    EXPECT_TRUE(StepUntil(exploding, 1.f));
    Step(6.f);
    EXPECT_FALSE(exploding());
}

TEST_F(Waves, OnlyAWavesOwnBossesEarnItsReward) {
    // Lets the first boss live on into the second wave, where its death must not count for that
    // wave.
    director.destroyAllEnemiesOnWaveEnd = false;
    first.bosses = second.bosses = {content::EnemyTemplate("EnemyThavok")};
    director.waveLevels.emplace_back(second);
    director.initWaveManager();

    PlayToThePause();
    EXPECT_FALSE(director.bossReward);
    Kill(*FindWithTag("Enemy"));
    PlayToThePause();
    EXPECT_FALSE(director.bossReward) << "the first wave's boss fell in the second";

    GameManager::Instance->WaveResume();
    StepFrames(2);
    // Kills the second wave's boss along with the third's own, and only the latter can earn the
    // reward.
    for (Object* boss : FindAllWithTag("Enemy")) Kill(*boss);
    ASSERT_TRUE(StepUntil([&] { return run().waveLevel == 4; }));
    EXPECT_TRUE(director.bossReward);
}

class FirstRun : public Waves {
protected:
    // The choice goes through the constructor because the arena takes its options when it is
    // built.
    FirstRun() : Waves(true) {}
};

TEST_F(FirstRun, ThreeCardsStopTheFirstWaveAndNeverComeAgain) {
    first.durationInSeconds = 12;
    const float start = Time::Now();
    // The last card is due just as the twelve-second wave ends.
    for (const float due : {3.f, 10.f, 12.f}) {
        ASSERT_TRUE(StepUntil(TutorialCanvas::IsCardUp));
        EXPECT_NEAR(Time::Now() - start, due, 0.1f);
        EXPECT_EQ(director.tutorialCard2Image->Host().IsActive(), due == 10.f);

        Press(Control::KeyEscape);
        Step(3.f);
        // Time::Now stands still under a card, so the three seconds just stepped do not count and
        // the later cards keep their times. Escape has not closed the card either.
        EXPECT_NEAR(Time::Now() - start, due, 0.1f);
        Press(Control::KeyEnter);
        ASSERT_EQ(Time::Scale(), 1.f) << "the card closes, and no pause was hiding under it";
    }
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(PersistentDataManager::Load().showTutorial);
}

TEST_F(FirstRun, ADeathUnderACardTakesTheCardAwayAndTimeStaysStopped) {
    ASSERT_TRUE(StepUntil(TutorialCanvas::IsCardUp));
    Player().Require<Health>().Die();
    // Checked without a step in between: the card has to go within the call to Die itself.
    EXPECT_FALSE(TutorialCanvas::IsCardUp());
    EXPECT_EQ(Time::Scale(), 0.f);
}

}  // namespace
}  // namespace game
