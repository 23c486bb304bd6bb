/*
 * Drives single enemy kinds through the arena and checks how they choose states, move, charge and
 * shoot. Most tests set the configuration first, spawn an enemy, place it by hand and step time
 * until its state, position or the damage received can be read. The state is observed from
 * outside, through its type name or a cast to the charging state. Configuration must be written
 * before the spawn wherever a test does so, and the player is at the origin unless a test moves
 * her.
 */
#include <set>

#include "enemy_arena.hpp"
#include "engine/core/type_name.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/actors/shader_manager.hpp"
#include "game/enemies/enemy_projectile.hpp"
#include "game/enemies/hazards/laser_projectile.hpp"
#include "game/enemies/inverse_scale.hpp"
#include "game/enemies/kinds/chasers.hpp"
#include "game/enemies/kinds/enemy_maya.hpp"
#include "game/enemies/states/shoot_states.hpp"
#include "game/services/map_manager.hpp"

namespace game {
namespace {

using content::ConfigurationOf;

// Gives the name of the state's dynamic type, so expectations can be written as plain strings; an
// enemy without a state gives "none".
std::string StateOf(const Enemy& enemy) {
    const EnemyState* state = enemy.CurrentState();
    return state ? TypeName(typeid(*state)) : "none";
}

// The cast yields null for another state and also for no state at all, so both count as not
// charging.
bool IsCharging(const Enemy& enemy) { return dynamic_cast<ChargeTowardsCharacterState*>(enemy.CurrentState()); }

// Each walk is one sequence on one enemy, because the answer depends on the state it comes from.
// EnemyRange chases at 11, shoots from 10 on, still shoots at 11.5 and goes back to the chase at
// 12. EnemyRangeRunAway shoots at 13 on the way out, but chases at 12 after it has been at 15.
TEST(EnemyKinds, ChangeStateAtTheirDistancesAndKeepItInBetween) {
    struct Case {
        const char* kind;
        std::vector<std::pair<float, std::string>> walk;  // with a range of 10
    };
    const std::string chase = "ChaseState", roam = "RoamState", shoot = "SingleShootState", flee = "RunAwayState";
    EnemyArena arena;
    for (const auto& [kind, walk] : {
             Case{"EnemyBase", {{25.f, chase}, {2.f, chase}}},
             Case{"EnemyBat", {{25.f, chase}, {2.f, chase}}},
             Case{"EnemyWorm", {{25.f, chase}, {2.f, chase}}},
             Case{"EnemyBrawler", {{25.f, chase}, {2.f, chase}}},
             Case{"EnemyBaseRoam", {{9.f, chase}, {10.f, roam}, {8.5f, roam}, {8.f, chase}}},
             Case{"EnemyRange", {{11.f, chase}, {10.f, shoot}, {11.5f, shoot}, {12.f, chase}}},
             Case{"EnemyRangeRoam", {{11.f, roam}, {10.f, shoot}, {11.5f, shoot}, {12.f, roam}}},
             Case{"EnemyThavok", {{11.f, roam}, {10.f, "MultiShootState"}, {12.f, roam}}},
             Case{"EnemyRangeRunAway", {{5.f, flee}, {7.f, shoot}, {13.f, shoot}, {15.f, chase}, {12.f, chase}}},
         }) {
        ConfigurationOf(kind).rangeAttackRange = 10.f;
        Enemy& enemy = arena.Spawn(kind, {});
        for (const auto& [distance, state] : walk) {
            // The player is at the origin, so x is the distance. One step is enough for the enemy
            // to notice it.
            enemy.Host().SetPosition({distance, 0.f});
            arena.StepFrames();
            EXPECT_EQ(StateOf(enemy), state) << kind << " at " << distance;
        }
        // Removed at once so that the next kind has the arena to itself.
        DestroyImmediate(enemy.Host());
    }
}

TEST(EnemyKinds, EachHurtsAPlayerWhoStandsStillOnDesktopAndOnAPhone) {
    for (const DeviceKind device : {NativeDeviceKind(), DeviceKind::Android}) {
        for (const Template& kind : content::AllEnemyTemplates()) {
            // A new arena for each kind, so that the damage received can only be the work of this
            // one.
            EnemyArena arena({.app = {.device = device}});
            arena.Spawn(kind.Name().Text(), {6.f, 4.f});
            EXPECT_TRUE(arena.StepUntil([&] { return arena.Received() > 0; }, 20.f)) << kind.Name().Text();
        }
    }
}

// Checks the two conditions of a charge one after the other: first the distance with the reload
// long over, then the reload with the distance already right.
TEST(EnemyKinds, ChargersChargeOnlyWhenNearAndRestedAndThenGoBackToTheirFirstState) {
    EnemyArena arena;
    for (const auto& [kind, first] : {std::pair{"EnemyCharge", "ChaseState"}, {"EnemyChargeRoam", "RoamState"}}) {
        EnemyConfiguration& tuning = ConfigurationOf(kind);
        tuning.chargeAttackRange = 6.f;
        tuning.chargeAttackReloadTime = 1.f;
        Enemy& charger = arena.Spawn(kind, {12.f, 0.f});
        charger.Stopped = true;  // holds it where it is put until its charge
        // Longer than the reload time of 1 s, so at 12 units only the range of 6 holds the charge
        // back.
        arena.Step(1.5f);
        EXPECT_EQ(StateOf(charger), first) << kind << " out of range";

        charger.Host().SetPosition({5.f, 0.f});
        arena.StepFrames();
        ASSERT_TRUE(IsCharging(charger)) << kind;
        ASSERT_TRUE(arena.StepUntil([&] { return !IsCharging(charger); }, 1.5f)) << kind;
        EXPECT_EQ(StateOf(charger), first) << kind;
        // From 5 on the right the charge runs through the player at 0 and about 1.5 units beyond
        // her.
        EXPECT_NEAR(charger.Host().Position().x, -1.5f, 0.55f) << kind << " ends past the player";

        // Needed again, since a finished charge leaves the enemy free to move.
        charger.Stopped = true;
        charger.Host().SetPosition({5.f, 0.f});
        arena.Step(0.9f);
        EXPECT_EQ(StateOf(charger), first) << kind << " catches its breath";
        // The waits of 0.9 s and then at most 0.2 s enclose the reload time of 1 s from both
        // sides.
        EXPECT_TRUE(arena.StepUntil([&] { return IsCharging(charger); }, 0.2f)) << kind;
        DestroyImmediate(charger.Host());
    }
}

TEST(Enemy, SpeedFollowsSlowChargeAndGroundAndNeverTurnsBack) {
    struct Case {
        float slow, acceleration, cost;
        bool stunned;
        float share;
    };
    EnemyArena arena;
    Enemy& enemy = arena.Spawn("EnemyBase", {});
    // Slow and acceleration are percentages of the chase speed, and the cost of the cell divides
    // the result: 200 more at cost 1.25 gives 3 / 1.25 = 2.4. A slow of 130 would come to -0.3 but
    // is held at 0, and a stun gives 0 despite the acceleration.
    for (const auto [slow, acceleration, cost, stunned, share] : {Case{50.f, 0.f, 1.f, false, 0.5f},
                                                                  {0.f, 200.f, 1.25f, false, 2.4f},
                                                                  {130.f, 0.f, 1.f, false, 0.f},
                                                                  {0.f, 200.f, 1.f, true, 0.f}}) {
        FlowFieldCell cell(0, 0);
        cell.cost = cost;
        enemy.SlowPercentage = slow;
        enemy.AccelerationPercentage = acceleration;
        enemy.Stunned = stunned;
        EXPECT_FLOAT_EQ(enemy.CalculateMovementSpeed(cell), share * enemy.configuration->chaseSpeed);
    }
}

TEST(Enemy, WaitsWithoutAStateAndWithoutAPlayer) {
    EnemyArena arena;
    ConfigurationOf("EnemyRange").rangeAttackRange = 10.f;
    // Instantiated without Init, so it has no state. It must stay where it is and yet turn towards
    // the player on its right, which is a scale of -1.
    Object& unstarted = Instantiate(content::EnemyTemplate("EnemyRange"), {-11.f, 0.f});
    arena.Step(1.f);
    EXPECT_EQ(unstarted.Position(), (Vec2{-11.f, 0.f}));
    EXPECT_EQ(unstarted.LocalScale().x, -1.f);

    // Four seconds with every kind close to the player get their attacks going before she
    // disappears.
    for (const Template& kind : content::AllEnemyTemplates()) arena.Spawn(kind.Name().Text(), {3.f, 0.f});
    arena.Step(4.f);
    Destroy(arena.Player());
    arena.Step(8.f);  // any use of the missing player is logged, and fails the test
}

TEST(InverseScale, KeepsAChildTheRightWayRoundWhicheverWayItsEnemyFaces) {
    EnemyArena arena;
    Enemy& enemy = arena.Dummy({0.f, 5.f});
    Object& label = enemy.Host().AddChild("Label");
    label.SetLocalScale({2.f, 3.f});
    label.Add<InverseScale>();
    // Returning to the first side tests the turn in both directions. While the enemy's x scale is
    // -1, the label needs a local x of -2 to keep its world scale of 2.
    for (const float side : {4.f, -4.f, 4.f}) {
        arena.Player().Teleport({side, 0.f});
        arena.StepFrames();
        EXPECT_EQ(enemy.Host().LocalScale().x, side > 0.f ? -1.f : 1.f);
        EXPECT_EQ(label.WorldScale(), (Vec2{2.f, 3.f})) << "with the player at x " << side;
    }
}

TEST(RunAway, SlidesAlongTheEdgeInsteadOfLeaving) {
    EnemyArena arena;
    arena.Player().Teleport({27.f, 0.f});
    // The player is to the left, so straight flight would lead out over the edge at x 30. The half
    // unit of height gives the flight an upward part, which is all that remains at the edge.
    const Enemy& enemy = arena.Spawn("EnemyRangeRunAway", {29.5f, 0.5f});
    arena.Step(2.f);
    EXPECT_LE(enemy.Host().Position().x, 30.f);
    EXPECT_GT(enemy.Host().Position().y, 4.f);
}

TEST(Charge, WindsUpGlowingShakesOffAStunAndEndsPastThePlayer) {
    EnemyArena arena;
    Enemy& boar = arena.Spawn("EnemyCharge", {-6.f, 0.f});
    // A new stun is added on each check until the charge begins, so the boar enters the charge
    // stunned and the charge itself has to lift it.
    ASSERT_TRUE(arena.StepUntil([&] {
        if (!IsCharging(boar)) arena.DebuffsOf(boar).AddDebuff<Stun>();
        return IsCharging(boar);
    }));
    EXPECT_FALSE(boar.Stunned);

    // A hit during the wind-up starts a flash on the same material that carries the glow.
    arena.HealthOf(boar).TakeDamage(1, StatisticIdentifierCollection::Light, 1.f);
    // Still within the wind-up, so the boar must not have moved yet.
    arena.Step(0.44f);
    EXPECT_EQ(boar.Host().Position(), (Vec2{-6.f, 0.f}));
    const Material& look = boar.Host().Find("Body/charge")->Require<SpriteRenderer>().material;
    EXPECT_EQ(look.hitEffectColor, (Color{1.5f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(look.hitEffectAmount, 1.f) << "the flash of a hit must not put out the glow";

    ASSERT_TRUE(arena.StepUntil([&] { return !IsCharging(boar); }, 1.f));
    // Started at -6, it stops about 1.5 units behind the player, and the checks below expect its
    // extra speed and its glow to be gone.
    EXPECT_NEAR(boar.Host().Position().x, 1.5f, 0.55f);
    EXPECT_EQ(boar.AccelerationPercentage, 0.f);
    EXPECT_EQ(look.hitEffectAmount, 0.f);
    EXPECT_GT(arena.Received(), 0);
}

TEST(Charge, EndsAndFreesTheChargerEvenIfItMissesItsEndPoint) {
    // From -6 the charge would end near 1.5. The first nudge makes it pass 3 units beside that
    // point, the second puts it at 6, already behind it.
    const Vec2 nudges[] = {{0.f, 3.f}, {12.f, 0.f}};  // aside, and past the end during the wind-up
    EnemyArena arena;
    for (const Vec2 nudge : nudges) {
        Enemy& boar = arena.Spawn("EnemyCharge", {-6.f, 0.f});
        boar.Stopped = true;
        ASSERT_TRUE(arena.StepUntil([&] { return IsCharging(boar); }));
        boar.Host().SetPosition(boar.Host().Position() + nudge);

        // The time limit is the point here: a charge that only waited to reach its end point would
        // go on.
        EXPECT_TRUE(arena.StepUntil([&] { return !IsCharging(boar); }, 1.5f));
        // Set before the charge, so the end of the charge must have cleared it.
        EXPECT_FALSE(boar.Stopped);
    }
}

TEST(Shooting, ComesAfterAFullReloadEvenWhenStunnedAndAReusedShotHurtsAgain) {
    EnemyArena arena;
    ConfigurationOf("EnemyRange").rangeAttackReloadTime = 6.5f;  // each shot is back before the next
    arena.Spawn("EnemyRange", {5.f, 0.f}).Stunned = true;

    // Just short of the 6.5 s reload, so even the first shot has to wait for it.
    arena.Step(6.4f);
    EXPECT_TRUE(arena.All<EnemyProjectile>().empty());
    arena.Step(2.f);
    const auto first = arena.All<EnemyProjectile>();
    const int damage = arena.Received();
    ASSERT_GT(damage, 0);

    // Brings the clock to 14.9 s, past the second shot at about 13 s and before a third at 19.5 s.
    arena.Step(6.5f);
    // Compares pointers, so it has to be the very same object and not just a similar shot.
    EXPECT_EQ(arena.All<EnemyProjectile>(), first);
    // Exactly one more hit: a reused projectile must forget that it has already hurt the player.
    EXPECT_EQ(arena.Received(), 2 * damage);
}

TEST(Shooting, FansLeaveTheMiddleFreeWhenEvenAndRingsHaveEighteen) {
    EnemyArena arena;
    Enemy& enemy = arena.Spawn("EnemyThavok", {});
    // Without a reload, a single Execute fires at once.
    enemy.configuration->rangeAttackReloadTime = 0.f;
    // Shots start from this child. To the left of the player it makes the aim point along the x
    // axis, so the angles read as offsets from 0.
    enemy.Host().Child("Center")->SetPosition({-5.f, 0.f});

    const auto anglesOf = [&](EnemyState&& state) {
        state.Execute();
        std::vector<int> angles;
        for (EnemyProjectile* shot : arena.All<EnemyProjectile>()) {
            angles.push_back(RoundToInt(shot->Host().Require<RigidBody>().velocity.Angle()));
            // Cleared away so that the next fan counts only its own shots.
            DestroyImmediate(shot->Host());
        }
        std::ranges::sort(angles);
        return angles;
    };
    const Template shot = EnemyProjectilePool::Instance->TTemplate;
    EXPECT_EQ(anglesOf(ConeShootState(enemy, shot, 10, 1)), std::vector{0});
    // With a step of 10, four shots go to 10 and 20 on both sides and none to 0, while five
    // include the middle.
    EXPECT_EQ(anglesOf(ConeShootState(enemy, shot, 10, 4)), (std::vector{-20, -10, 10, 20}));
    EXPECT_EQ(anglesOf(ConeShootState(enemy, shot, 10, 5)), (std::vector{-20, -10, 0, 10, 20}));
    const std::vector<int> ring = anglesOf(MultiShootState(enemy));
    // The set drops duplicates, so this asks for 18 different directions and not just 18 shots.
    EXPECT_EQ(std::set(ring.begin(), ring.end()).size(), 18u);
}

// No frame runs between the spawn and the check, so her distances must be ready when Init picks
// the first end point. The allowed length is 6 to 15 units.
TEST(FinalBoss, KnowsHerDistancesForTheVeryFirstCharge) {
    EnemyArena arena;
    const Enemy& maya = arena.Spawn("EnemyMaya", {});
    ASSERT_TRUE(IsCharging(maya));
    EXPECT_NEAR(static_cast<ChargeTowardsCharacterState*>(maya.CurrentState())->EndPosition().Length(), 10.5f, 4.5f);
}

TEST(FinalBoss, ChargesWithinHerDistancesUsesEveryAttackSpeedsUpAndStaysInTheArena) {
    EnemyArena arena;
    // Created without a call to Init; she has to start charging on her own. The Ref turns false if
    // she is destroyed, which the end of the test relies on.
    const Ref<Enemy> maya = Instantiate(content::EnemyTemplate("EnemyMaya"), {9.f, 9.f}).Require<Enemy>();
    std::set<std::string> seen;
    // Her reload times fall by 0.01 a second, so the floors take 90 s however quick she is.
    const float start = Time::Now();
    for (int charge = 0; charge < 30 || Time::Now() - start < 95.f; ++charge) {
        ASSERT_TRUE(arena.StepUntil([&] { return IsCharging(*maya); }));
        const Vec2 end = static_cast<ChargeTowardsCharacterState*>(maya->CurrentState())->EndPosition();
        // Read as the charge begins, while she still stands at its starting point.
        EXPECT_NEAR(Distance(maya->Host().Position(), end), 10.5f, 4.5f);
        EXPECT_EQ(FindObject("ChargeHint")->Position(), (end + Vec2{0.f, -2.f}));

        ASSERT_TRUE(arena.StepUntil([&] { return !IsCharging(*maya); }));
        EXPECT_EQ(FindObject("ChargeHint"), nullptr);
        arena.Step(1.55f);
        // Only lasers at rest are counted, and the count goes into a name, so the different
        // volleys can be looked up later like the summoned kinds.
        seen.insert(Format("{} lasers", std::ranges::count_if(arena.All<LaserProjectile>(), [](auto* laser) {
                               // The parameter is auto, so the word template is needed for Require
                               // to be parsed as a template call.
                               return laser->Host().template Require<RigidBody>().velocity == Vec2{};
                           })));
        for (Object* enemy : FindAllWithTag("Enemy")) {
            seen.insert(enemy->Name());
            // Summoned enemies are removed after being noted, so a name seen in a later round
            // comes from a new summons.
            if (enemy != &maya->Host()) Destroy(enemy);
        }
    }
    for (const char* attack : {"5 lasers", "18 lasers", "EnemyBat", "EnemyBrawler"}) {
        EXPECT_TRUE(seen.contains(attack)) << attack;
    }
    EXPECT_EQ(maya->configuration->chargeAttackReloadTime, 1.6f);
    EXPECT_EQ(maya->configuration->rangeAttackReloadTime, 0.75f);

    // Outside the arena, whose edge is at 30, so she also has to find her way back in.
    maya->Host().SetPosition({40.f, 0.f});
    maya->configuration->minRandomChargeDistance = 500.f;  // no point fits, and the draw must still end
    arena.Step(5.f);
    ASSERT_TRUE(maya);
    EXPECT_FALSE(MapManager::OutOfBounds(maya->Host().Position(), -1.f, -1.f));
}

}  // namespace
}  // namespace game
