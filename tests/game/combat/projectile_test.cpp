/*
 * Follows shurikens through the air to check how they fan out, pierce, split, return and vanish.
 * The fixture is itself a Sparring, so the tests call its methods directly, and GoogleTest builds
 * a new one for each test. Shots come from a normal strike at a dummy, or from Throw where no
 * target is wanted. Headings and Hits then tell what is still flying and what was struck.
 */
#include <gmock/gmock.h>

#include "game/combat/ranged_attack.hpp"
#include "game/run/attack_manager.hpp"
#include "support/sparring.hpp"

namespace game {
namespace {

using support::Sparring;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = StatisticIdentifierCollection;

/// One shuriken at a time.
struct ProjectileTest : testing::Test, Sparring {
    ProjectileTest() { run().projectileAmount = 1; }

    /// Whole degrees, ascending, of all that are in the air.
    static std::vector<int> Headings() {
        std::vector<int> headings;
        for (const Object* object : FindAllWithTag("Untagged")) {
            if (const auto* shot = object->Get<Shuriken>())
                headings.push_back(RoundToInt(shot->body->velocity.Angle()));
        }
        std::ranges::sort(headings);
        return headings;
    }

    // Skips aiming and the attack interval, so a shot can be sent off without an enemy in the
    // arena.
    void Throw(Vec2 direction) {
        auto& attack = *Player().GetInChildren<RangedAttack>();
        attack.SpawnProjectile(direction, *attack.spawnPoint);
    }

    // The division drops whatever is less than a full hit, such as a little explosion damage: 11
    // lost at a base damage of 10 is 1 hit.
    static int Hits(const Object& enemy) { return HealthLost(enemy) / AttackManager::calculateBaseDamage(); }
};

TEST_F(ProjectileTest, AFanSpreadsEvenlyAroundTheAimAndEndsAtTheRange) {
    AddDummy({0.f, 8.f});
    run().projectileAmount = 4;
    StrikeOnce(0.f);
    // The dummy is at 90 degrees. Four shots 20 degrees apart start one and a half steps before
    // it, at 60.
    EXPECT_THAT(Headings(), ElementsAre(60, 80, 100, 120));

    const float flight = AttackManager::calculateAttackRange() / AttackManager::calculateProjectileSpeed();
    // Looks 0.06 seconds before and after the moment at which range divided by speed is used up.
    Step(flight - 0.06f);
    EXPECT_EQ(Headings().size(), 4u);
    Step(0.12f);
    EXPECT_THAT(Headings(), IsEmpty());
}

TEST_F(ProjectileTest, PiercesAsManyAsItsPenetrationAndExplodesOnlyAtTheFirst) {
    run().rangePercentage = 300;
    run().projectilePenetration = 2;
    run().explosionDamagePercentage = 10;
    run().explosionRadius = 2;
    std::vector<Object*> row;
    // The dummies are 5 apart, so a blast of radius 2 at the first does not reach the second. A
    // penetration of 2 means two more hits after the first.
    for (const float x : {4.f, 9.f, 14.f, 19.f}) row.push_back(&AddDummy({x, 0.f}));
    StrikeOnce(2.f);

    EXPECT_THAT((std::vector{Hits(*row[0]), Hits(*row[1]), Hits(*row[2]), Hits(*row[3])}), ElementsAre(1, 1, 1, 0));
    EXPECT_EQ(Dealt(Kind::Explosion), AttackManager::calculateExplosionDamage());
}

TEST_F(ProjectileTest, SplitsIntoAFanOfWholeDegrees) {
    struct Case {
        int amount, angle;
        std::vector<int> headings;
    };
    const Object& dummy = AddDummy({5.f, 0.f});
    // The arithmetic is in integers: 5 splinters over 90 degrees are 90 / 4 = 22 apart, from -45
    // to 43. Two over 45 start at -45 / 2 = -22 and end at 23.
    for (const Case& test :
         {Case{1, 90, {}}, Case{3, 90, {-45, 0, 45}}, Case{5, 90, {-45, -23, -1, 21, 43}}, Case{2, 45, {-22, 23}}}) {
        run().projectileSplitAmount = test.amount;
        run().projectileSplitAngle = test.angle;
        const int before = Hits(dummy);
        StrikeOnce(0.f);
        ASSERT_TRUE(StepUntil([&] { return Hits(dummy) > before; }));
        EXPECT_EQ(Headings(), test.headings);
        Step(1.f);
        EXPECT_EQ(Hits(dummy), before + 1) << "splinters pass through the enemy in which they start";
    }
}

TEST_F(ProjectileTest, ASplinterKeepsItsParentsReachAndElementsButDoesNotSplitAgain) {
    run().projectileSplitAmount = 3;
    run().electricDamagePercentage = run().lightDamagePercentage = 10;
    AddDummy({4.f, 0.f});
    const Object& behind = AddDummy({11.f, 0.f});
    const Object& further = AddDummy({13.f, 0.f});
    StrikeOnce(1.5f);

    EXPECT_EQ(Hits(behind), 1);
    // The splinter ends at 11. Had it split again there, its own straight splinter could have
    // reached this dummy.
    EXPECT_EQ(Hits(further), 0);
    // One discharge for the parent's hit at 4 and one for the splinter's at 11. The two outer
    // splinters meet nobody.
    EXPECT_EQ(Dealt(Kind::Electric), 2 * AttackManager::calculateElectricDamage());
    EXPECT_EQ(Dealt(Kind::Light), 2 * AttackManager::calculateLightDamage());
}

TEST_F(ProjectileTest, AReturningOneHitsOnBothWaysAndStartsOutwardsNextTime) {
    run().projectileReturn = true;
    run().projectilePenetration = 1;
    const Object& dummy = AddDummy({5.f, 0.f});
    // The count runs on over both throws, so 4 means that the second one again hit on both ways.
    for (const int hits : {2, 4}) {
        StrikeOnce(1.5f);
        EXPECT_EQ(Hits(dummy), hits);
    }
}

TEST_F(ProjectileTest, NoFlightLastsForEver) {
    run().projectileReturn = true;
    // A speed of 0 never covers any distance, and 730 covers a lot in one frame, so neither may
    // depend on reaching an exact point to end.
    for (const int speedPercentage : {100, 730, 0}) {
        run().projectileSpeedPercentage = speedPercentage;
        Throw({1.f, 0.f});
        Step(1.5f);
        EXPECT_THAT(Headings(), IsEmpty()) << speedPercentage;
    }

    run().projectileSpeedPercentage = 100;
    Throw({1.f, 0.f});
    // The shot is already in the air when the weapon it would fly back to is destroyed.
    DestroyImmediate(Player().GetInChildren<Attack>()->Host());
    Step(1.f);
    EXPECT_THAT(Headings(), IsEmpty()) << "with nothing to return to";
}

}  // namespace
}  // namespace game
