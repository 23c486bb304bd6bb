/*
 * Checks what follows from damage in both directions: kills, XP, the live count, boss rewards,
 * contact damage and the return of enemies to their pools. Hits go through the enemy's health
 * component, and the results are read from the run, the statistics or a director created by the
 * test. A death is carried out in the frames after the hit, so the tests step some frames before
 * they count, and several put a second event into that gap on purpose.
 */
#include "enemy_arena.hpp"
#include "game/actors/xp.hpp"
#include "game/enemies/enemy_director.hpp"
#include "game/enemies/enemy_pools.hpp"
#include "game/flow/game_manager.hpp"

namespace game {
namespace {

using Damage = StatisticIdentifierCollection;

TEST(EnemyConfiguration, GrowsWithTheWaveAndBendsAfterLevelFourteen) {
    struct Case {
        int wave, damage, health, xp, group;
    };
    support::GameFixture game;
    game.run().enemyHealthMultiplier = 15;
    EnemyConfiguration tuning;
    tuning.collisionDamage = 10;
    tuning.collisionDamageIncreasePerWave = 1.5f;
    tuning.healthPoints = 20;
    tuning.healthIncreasePerWave = 4.5f;
    tuning.spawnAmount = 3;
    tuning.spawnAmountIncreasePerWave = 0.5f;

    // Fractions are dropped before the multiplier is applied: in wave 3 health is 20 + 4.5 * 3 =
    // 33.5, cut to 33, times 15 = 495. After wave 14 health climbs faster, damage slower, and XP
    // stays at its value of wave 14, while the group size goes on evenly: 3 + 0.5 * 20 = 13.
    for (const auto [wave, damage, health, xp, group] :
         {Case{3, 14, 495, 495, 4}, {14, 31, 1245, 1245, 10}, {20, 35, 3270, 1245, 13}}) {
        game.run().waveLevel = wave;
        EXPECT_EQ(tuning.calculateDamage(), damage) << wave;
        EXPECT_EQ(tuning.calculateHealthPoints(), health) << wave;
        EXPECT_EQ(tuning.calculateXP(), xp) << wave;
        EXPECT_EQ(tuning.calculateSpawnAmount(), group) << wave;
    }
}

TEST(EnemyHealth, TwoDeadlyHitsMakeOneKillWhoseXpDependsOnTheScene) {
    struct Case {
        const char* scene;
        std::size_t orbs;
        bool credited;
    };
    for (const auto [scene, orbs, credited] :
         {Case{"Game", 1, false}, {"EndlessGame", 0, true}, {"Tutorial", 0, false}}) {
        EnemyArena arena({.scene = scene});
        Enemy& enemy = arena.Spawn("EnemyBat", {20.f, 0.f});
        const int health = arena.HealthOf(enemy).GetHealthPoints();
        arena.HealthOf(enemy).TakeDamage(health, Damage::Light, 1.f);
        // The second deadly hit lands before a frame has run. Its damage is still counted, but it
        // must not bring another kill or more XP.
        arena.HealthOf(enemy).TakeDamage(health, Damage::Light, 1.f);
        arena.StepFrames(3);

        EXPECT_EQ(arena.run().killCount, 1) << scene;
        EXPECT_EQ(arena.Dealt(Damage::Light), 2 * health) << scene;
        // At 20 units the orb is out of the player's reach, so in the Game scene it is lying there
        // and nothing is credited yet. EndlessGame credits the XP directly.
        EXPECT_EQ(FindAllWithTag(Xp::tag).size(), orbs) << scene;
        EXPECT_EQ(arena.run().Xp(), credited ? health : 0) << scene;

        // Getting the same address back proves that the dead enemy was put into its pool.
        EXPECT_EQ(&EnemyPoolManager::Instance->GetPool(typeid(EnemyBat)).GetEnemy(), &enemy);
        enemy.Init({});
        EXPECT_TRUE(arena.StepUntil([&] { return arena.Received() > 0; }, 0.1f)) << "its next life hurts again";
        EXPECT_EQ(arena.HealthOf(enemy).GetHealthPoints(), health);
    }
}

// The ways to go are a kill, destruction, leaving the arena, and leaving it while being killed.
// The last has two reasons to count down but may do so only once.
TEST(EnemyHealth, TheLiveCountFallsOnceHoweverAnEnemyGoes) {
    const std::function<void(Enemy&)> ends[] = {
        EnemyArena::Kill,
        [](Enemy& enemy) { DestroyImmediate(enemy.Host()); },
        [](Enemy& enemy) {
            enemy.Host().SetPosition({35.f, 0.f});
        },
        [](Enemy& enemy) {
            enemy.Host().SetPosition({0.f, -35.f});
            EnemyArena::Kill(enemy);
        },
    };
    EnemyArena arena;
    auto& director = Object::Create("Counter").Add<EnemyDirector>();
    // Stands just inside the limit of 35 and stays alive, so each expected count is 1 and not 0.
    director.Count(arena.Dummy({34.99f, 0.f}));

    for (const auto& end : ends) {
        const Ref<Enemy> enemy = arena.Dummy({20.f, 0.f});
        director.Count(*enemy);
        end(*enemy);
        arena.StepFrames(2);
        EXPECT_EQ(director.enemiesAlive, 1);

        // The Ref is still set if the enemy was pooled instead of destroyed. Destroying it now
        // must not lower the count a second time.
        if (enemy) DestroyImmediate(enemy->Host());  // now in its pool
        EXPECT_EQ(director.enemiesAlive, 1);
    }
}

TEST(EnemyHealth, TheLiveCountStandsStillWhileTheSceneIsTornDown) {
    struct Counter : EnemyDirector {
        explicit Counter(int& report) : lastCount(report) {}
        // The director is gone after the scene change, so it reports its count from its destructor
        // into a variable that outlives it.
        ~Counter() override { lastCount = enemiesAlive; }
        int& lastCount;
    };
    int lastCount = -1;
    EnemyArena arena;
    // One enemy is older than the director and one younger, so the count must hold for either
    // order of destruction.
    Enemy& older = arena.Dummy({20.f, 0.f});
    auto& director = Object::Create("Counter").Add<Counter>(lastCount);
    director.Count(older);
    director.Count(arena.Dummy({-20.f, 0.f}));

    arena.Enter("Game");
    EXPECT_EQ(lastCount, 2);
}

TEST(EnemyHealth, NoDamageKillOrXpCountsOnceTheRunHasEnded) {
    EnemyArena arena;
    Enemy& enemy = arena.Dummy({20.f, 0.f});
    Xp& orb = XpPool::Take();
    orb.Init({3.f, 0.5f}, 5);
    arena.StepFrames(2);
    ASSERT_LT(orb.Host().Position().x, 3.f) << "it is on its way";

    GameManager::Instance->EndGame();
    // Put right on the player, where it would normally be collected.
    orb.Host().Teleport(arena.Player().Child("Center")->Position());
    arena.Kill(enemy);
    arena.StepFrames(2);

    EXPECT_EQ(arena.Dealt(Damage::Light), 0);
    EXPECT_EQ(arena.run().killCount, 0);
    EXPECT_EQ(arena.run().Xp(), 0);
}

TEST(EnemyHealth, OnlyBaseDamageStealsLife) {
    EnemyArena arena;
    arena.run().lifeStealPercentage = 100;
    arena.run().SetHealthPoints(5);
    EnemyHealth& health = arena.HealthOf(arena.Dummy({20.f, 0.f}));

    health.TakeDamage(1, Damage::Fire, 1.f);
    EXPECT_EQ(arena.run().HealthPoints(), 5);
    health.TakeDamage(1, Damage::Base, 1.f);
    // At 100 percent, one point of base damage gives back one health point; the point of fire
    // damage before gave none.
    EXPECT_EQ(arena.run().HealthPoints(), 6);
}

TEST(BossHealth, AWaveBossShowsItsWoundsShrugsOffStunsAndPaysTheXpBonusTwice) {
    EnemyArena arena;
    // The kill of a wave boss is booked on the current director, so there has to be one.
    EnemyDirector::Current = Object::Create("Counter").Add<EnemyDirector>();
    arena.run().xpPercentage = 150;
    arena.run().level = 1000;  // so that the XP stays to be read
    const Ref<Enemy> boss = arena.Spawn("EnemyThavok", {2.5f, 0.f});
    EnemyHealth& health = arena.HealthOf(*boss);
    const int full = health.GetHealthPoints();

    health.TakeDamage(full / 2, Damage::Light, 1.f);
    arena.DebuffsOf(*boss).AddDebuff<Stun>();
    EXPECT_FLOAT_EQ(health.healthBar->fillImage->FillAmount(), 0.5f);
    EXPECT_FALSE(boss->Stunned);

    arena.Kill(*boss);
    arena.Step(1.f);
    EXPECT_FALSE(boss);
    EXPECT_EQ(EnemyDirector::Current->bossesKilled, 1);
    // The bonus of 150 percent applied twice is 1.5 * 1.5 = 9 / 4 of the health, and adding 3
    // before the division rounds up: 10 health would give 22.5, so 23.
    EXPECT_EQ(arena.run().Xp(), (full * 9 + 3) / 4);
}

TEST(BossHealth, TheFinalBossWinsTheRunUnlessItIsLostAlready) {
    for (const bool lost : {false, true}) {
        EnemyArena arena;
        Enemy& maya = arena.Spawn("EnemyMaya", {});
        arena.StepFrames();
        arena.Kill(maya);
        // Falls between the deadly hit and the frame that carries out the death, so the defeat has
        // to win over the victory.
        if (lost) GameManager::Instance->EndGame();
        arena.StepFrames(2);

        EXPECT_EQ(arena.run().gameWon, !lost);
        EXPECT_EQ(arena.run().killCount, lost ? 0 : 1);
        EXPECT_EQ(arena.run().waveLevel, lost ? 1 : 14);
        // Either way the run is over and time stands still.
        EXPECT_EQ(Time::Scale(), 0.f);
    }
}

TEST(ContactDamage, HitsAtOnceButNotInAPauseAndItsIntervalOnlyRunsWhileTouching) {
    EnemyArena arena;
    Enemy& enemy = arena.Dummy({});
    enemy.configuration->collisionTimeout = 1;
    const int damage = enemy.configuration->calculateDamage();
    arena.Step(0.4f);
    EXPECT_EQ(arena.Received(), damage);

    enemy.Host().SetPosition({9.f, 0.f});
    arena.Step(3.f);
    enemy.Host().SetPosition({});
    // About 0.4 s and 0.56 s of contact make 0.96 s, just under the interval of 1 s. The 3 s apart
    // must not count, or a second hit would have come by now.
    arena.Step(0.56f);
    EXPECT_EQ(arena.Received(), damage);

    for (int frame = 0; frame < 8; ++frame) {  // one of these pauses begins just as the next hit is ready
        const int before = arena.Received();
        Time::SetScale(0.f);
        // Two frames at scale 0 must change nothing, even when the next hit is due.
        arena.StepFrames(2);
        EXPECT_EQ(arena.Received(), before);
        Time::SetScale(1.f);
        arena.StepFrames();
    }
    // The eight running frames between the pauses carry the contact past 1 s, which is enough for
    // one more hit.
    EXPECT_EQ(arena.Received(), 2 * damage);
}

TEST(EnemyPools, NameTheClassThatHasNoPoolOrTheWrongOne) {
    EnemyArena arena;
    // Returns the message of a logic_error, or "none" if the call goes through, so both outcomes
    // can be compared as text.
    const auto complaint = [](const std::function<void()>& misuse) -> std::string {
        try {
            misuse();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "none";
    };
    const EnemyPoolManager& pools = *EnemyPoolManager::Instance;
    IEnemyPool& imps = pools.GetPool(typeid(EnemyBase));

    EXPECT_EQ(complaint([&] { pools.GetPool(typeid(EnemyThavok)); }), "No pool registered for type EnemyThavok.");
    EXPECT_EQ(complaint([&] { imps.ReleaseEnemy(arena.Spawn("EnemyRange", {})); }),
              "Enemy of type EnemyRange doesn't match pool type EnemyBase");
    // EnemyBat is accepted by the pool of EnemyBase, so the check is not a plain comparison of
    // class names.
    EXPECT_EQ(complaint([&] { imps.ReleaseEnemy(arena.Spawn("EnemyBat", {})); }), "none");
}

}  // namespace
}  // namespace game
