/*
 * Checks debuffs and auras on enemies over time: how they stack, how long they last, how they
 * spread and when they let go. EnemyArena supplies dummies and their DebuffControllers, and tests
 * add debuffs directly, step the clock and compare the damage dealt with multiples of what
 * AttackManager calculates for one stack or tick. The step lengths are chosen to fall just before
 * or after a tick or an ending, so changing one shifts what a test proves.
 */
#include "enemy_arena.hpp"
#include "game/enemies/debuffs/chaos_projectile.hpp"
#include "game/run/attack_manager.hpp"

namespace game {
namespace {

using Damage = StatisticIdentifierCollection;

// The bleeding and frost stats also bring up auras around the player. A dummy this far out gets
// just the debuffs that a test adds itself.
constexpr Vec2 farFromAuras{20.f, 0.f};

TEST(Bleeding, HoldsOneStackFewerThanItsMaximumAndLosesThemAllWhenItEnds) {
    EnemyArena arena;
    arena.run().bleedingDamagePercentage = 100;
    arena.run().bleedingDamageMaxStacks = 4;
    arena.run().bleedingDamageDuration = 2;
    const int stack = AttackManager::calculateBleedingDamage();
    DebuffController& debuffs = arena.DebuffsOf(arena.Dummy(farFromAuras));

    for (int hit = 0; hit < 9; ++hit) debuffs.AddDebuff<Bleeding>();
    arena.Step(0.6f);
    // Nine hits with a maximum of 4 leave 3 stacks, and 0.6 seconds contain one tick at 0.5.
    EXPECT_EQ(arena.Dealt(Damage::Blood), 3 * stack);

    // Now 2.1 seconds have passed since the hits, just over the duration of 2. The single hit that
    // follows must count as one stack and not bring back the old three.
    arena.Step(1.5f);
    EXPECT_EQ(debuffs.ActiveDebuffOfType<Bleeding>(), nullptr);
    const int before = arena.Dealt(Damage::Blood);
    debuffs.AddDebuff<Bleeding>();
    arena.Step(0.6f);
    EXPECT_EQ(arena.Dealt(Damage::Blood) - before, stack);
}

TEST(Bleeding, LastsItsDurationTimesTheWeaponsFactorFromTheLastHit) {
    for (const auto& [weapon, seconds] : {std::pair{WeaponType::SHURIKEN, 4.f}, {WeaponType::LASERSCHWERT, 8.f}}) {
        EnemyArena arena({.weapon = weapon});
        arena.run().bleedingDamagePercentage = 100;
        const int stack = AttackManager::calculateBleedingDamage();
        DebuffController& debuffs = arena.DebuffsOf(arena.Dummy(farFromAuras));

        debuffs.AddDebuff<Bleeding>();
        // The second hit comes 0.1 seconds before the end, so the check after a further seconds -
        // 0.2 can pass only if that hit restarted the time.
        arena.Step(seconds - 0.1f);
        debuffs.AddDebuff<Bleeding>();
        const int before = arena.Dealt(Damage::Blood);
        arena.Step(seconds - 0.2f);
        ASSERT_NE(debuffs.ActiveDebuffOfType<Bleeding>(), nullptr) << WeaponTypeName(weapon);
        // Two stacks tick every 0.5 seconds: for 4 seconds that is 2 * 3.8 / 0.5 = 15.2 stacks.
        // The tolerance is one tick of both, as the window may start at any point between ticks.
        EXPECT_NEAR(arena.Dealt(Damage::Blood) - before, 2 * stack * (seconds - 0.2f) / 0.5f, 2 * stack)
            << WeaponTypeName(weapon);
        arena.Step(0.3f);
        EXPECT_EQ(debuffs.ActiveDebuffOfType<Bleeding>(), nullptr) << WeaponTypeName(weapon);
    }
}

TEST(Fire, BurnsInTicksAndTravelsThroughACrowdButNotAcrossAGap) {
    EnemyArena arena;
    arena.run().fireDamagePercentage = 50;
    arena.run().fireExpansionProbability = 100;
    arena.run().fireExpansionRadius = 2.f;
    // With a radius of 2 the fire can step from 0 to 2 to 4, but the last dummy is 4 away from its
    // neighbour.
    const auto place = [&](float y) { return &arena.DebuffsOf(arena.Dummy({20.f, y})); };
    const std::array row{place(0.f), place(2.f), place(4.f), place(8.f)};
    const auto burning = [&] {
        return std::ranges::count_if(row, [](DebuffController* each) { return each->ActiveDebuffOfType<Fire>(); });
    };

    row[0]->AddDebuff<Fire>();
    arena.Step(0.5f);
    // Just the first dummy has ticked by now. The second has caught fire but has not yet dealt
    // damage of its own.
    EXPECT_EQ(arena.Dealt(Damage::Fire), AttackManager::calculateFireDamage());
    EXPECT_EQ(burning(), 2);
    arena.Step(2.f);
    EXPECT_EQ(burning(), 3);
}

TEST(Chaos, WaitsForTheDeathAndThenItsBoltsPassThroughEveryoneNear) {
    EnemyArena arena;
    arena.run().chaosDamagePercentage = 100;
    arena.run().chaosMaxStacks = 3;
    arena.run().chaosProjectilesPerStack = 2;
    Enemy& doomed = arena.Dummy(farFromAuras);
    arena.Dummy(farFromAuras);
    arena.Dummy(farFromAuras);
    // Five hits are capped at 3 stacks, which with 2 projectiles each make the 6 bolts counted
    // below.
    for (int hit = 0; hit < 5; ++hit) arena.DebuffsOf(doomed).AddDebuff<Chaos>();
    arena.Step(20.f);
    EXPECT_EQ(arena.Dealt(Damage::Chaos), 0);

    arena.Kill(doomed);
    arena.Step(0.7f);
    EXPECT_EQ(arena.All<ChaosProjectile>().size(), 6u);
    // Each of the 6 bolts hits both neighbours, and all 6 are still there afterwards, so a hit
    // does not use them up.
    EXPECT_EQ(arena.Dealt(Damage::Chaos), 2 * 6 * AttackManager::calculateChaosDamage());
    arena.Step(0.2f);
    EXPECT_TRUE(arena.All<ChaosProjectile>().empty());

    // The reference is used after the death, which works because a killed enemy goes back to its
    // pool and is not destroyed.
    arena.DebuffsOf(doomed).AddDebuff<Chaos>();
    EXPECT_EQ(arena.DebuffsOf(doomed).ActiveDebuffOfType<Chaos>(), nullptr) << "nothing sticks to a pooled enemy";
}

TEST(KnockBack, PushesAwayFromThePlayerAndSlidesAlongTheEdge) {
    EnemyArena arena;
    arena.Player().Teleport({26.f, -4.f});
    AttackManager::knockBackRange = 5.f;
    arena.run().knockBackRangePercentage = 100;
    // The enemy is 3 to the right of the player and 4 above, a distance of 5. A push of 5 would
    // end at (32, 4), but the edge stops x at 30 while y still gets its full 4.
    const Enemy& enemy = arena.Dummy({29.f, 0.f});

    arena.DebuffsOf(enemy).AddDebuff<KnockBack>();
    arena.Step(0.5f);

    EXPECT_FLOAT_EQ(enemy.Host().Position().x, 30.f);
    EXPECT_NEAR(enemy.Host().Position().y, 4.f, 0.001f);
}

TEST(Stun, LastsASecondOfGameTimeFromTheLastHit) {
    EnemyArena arena;
    const Enemy& enemy = arena.Dummy(farFromAuras);
    for (int hit = 0; hit < 2; ++hit) {
        arena.DebuffsOf(enemy).AddDebuff<Stun>();
        // After two rounds 1.8 seconds have passed, but just 0.9 since the second hit. Without a
        // restart the stun would have ended at 1.
        arena.Step(0.9f);
    }
    Time::SetScale(0.f);
    // Five seconds at scale 0 add no game time, so the stun must still hold. The 0.2 seconds after
    // it bring the total to 1.1.
    arena.Step(5.f);
    EXPECT_TRUE(enemy.Stunned);

    Time::SetScale(1.f);
    arena.Step(0.2f);
    EXPECT_FALSE(enemy.Stunned);
}

TEST(Auras, FrostSparesALongerFreezeAndThenLetsGoAsSoonAsTheEnemyLeaves) {
    EnemyArena arena;
    arena.run().freezingSlowdownPercentage = 40;
    const Enemy& enemy = arena.Dummy({1.5f, 0.f});
    const auto slowAfterLeaving = [&] {
        enemy.Host().SetPosition(farFromAuras);
        arena.Step(0.2f);
        // The enemy goes back without a step in between, so the value returned is still the one
        // from outside the aura.
        enemy.Host().SetPosition({1.5f, 0.f});
        return enemy.SlowPercentage;
    };

    arena.DebuffsOf(enemy).AddDebuff<Freeze>();
    arena.Step(0.5f);
    // The added freeze outlasts the visit. Had the aura overwritten it with its own shorter one,
    // the enemy would be free here.
    EXPECT_EQ(slowAfterLeaving(), 40.f);
    // Long enough for the added freeze to run out, so the slowness seen next comes from the aura
    // and ends on leaving.
    arena.Step(3.f);
    EXPECT_EQ(enemy.SlowPercentage, 40.f);
    EXPECT_EQ(slowAfterLeaving(), 0.f);
}

TEST(Auras, ThornsKeepThePaceOfAttacksAndBleedingNeedsAnUnbrokenSecond) {
    EnemyArena arena;
    arena.run().thornAuraDamagePercentage = 100;
    arena.run().bleedingDamagePercentage = 100;
    arena.run().attackSpeedPercentage = 100;
    AttackManager::attackSpeed = 4.f;
    const Enemy& enemy = arena.Dummy({1.5f, 0.f});

    for (int visit = 0; visit < 2; ++visit) {
        enemy.Host().SetPosition(farFromAuras);
        // One frame outside is enough to break the stay. The two visits add up to 1.8 seconds, but
        // neither reaches the second that bleeding needs.
        arena.StepFrames();
        enemy.Host().SetPosition({1.5f, 0.f});
        arena.Step(0.9f);
    }
    // Four attacks a second are 0.25 seconds apart, so a visit of 0.9 seconds has room for 3 hits
    // and two visits for 6.
    EXPECT_EQ(arena.Dealt(Damage::Thorn), 6 * AttackManager::calculateThornDamage());
    EXPECT_EQ(arena.DebuffsOf(enemy).ActiveDebuffOfType<Bleeding>(), nullptr);

    arena.run().attackSpeedPercentage = -50;
    arena.Step(1.f);
    EXPECT_NE(arena.DebuffsOf(enemy).ActiveDebuffOfType<Bleeding>(), nullptr);
    EXPECT_EQ(arena.Dealt(Damage::Thorn), 6 * AttackManager::calculateThornDamage()) << "a negative rate never fires";
}

}  // namespace
}  // namespace game
