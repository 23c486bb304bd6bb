/*
 * Fights out small battles in simulated time to check how weapons find, strike and lose their
 * targets, and how their bonuses come and go with them. A test typically builds an Arena or
 * Sparring, sets stats on run(), places enemies or dummies, steps the clock, and then reads health
 * lost, statistics or component state. Expected distances and damages are asked of AttackManager
 * after the stats are set, so the order of those lines matters. Loops over weapons build a new
 * arena in each round, which keeps the stats and dummies of one weapon away from the next.
 */
#include <gtest/gtest.h>

#include "content/data/weapons.hpp"
#include "content/enemies/enemies.hpp"
#include "content/player/melee_attacks.hpp"
#include "engine/physics/collider.hpp"
#include "game/combat/melee_attack.hpp"
#include "game/combat/melee_weapon.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/enemy_collision_damage.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/weapon_controller.hpp"
#include "game/run/attack_manager.hpp"
#include "support/sparring.hpp"

namespace game {
namespace {

using support::Arena;
using support::Sparring;
using enum WeaponType;

constexpr WeaponType allWeapons[] = {LASERSCHWERT, SCYTHE, SHURIKEN, SPEAR, RAPIER, FAUSTGOTTES, FLAMETHROWER};

// Goes through the player's own WeaponController, so a test can swap weapons in the middle of a
// run instead of starting the arena with one.
void Equip(const Arena& arena, WeaponType type) {
    arena.Player().GetInChildren<WeaponController>()->ChooseWeapon(content::WeaponOf(type));
}

TEST(Attack, EveryWeaponKillsWhatComesAtThePlayerAndLeavesNothingBehind) {
    for (const WeaponType weapon : allWeapons) {
        Arena arena({.weapon = weapon});
        // The four starting points lie to the right, left, top and bottom, so a weapon that covers
        // one side alone would not reach the four kills awaited below.
        for (const Vec2 from : {Vec2{12.f, 1.f}, {-14.f, 3.f}, {1.f, 17.f}, {0.f, -20.f}}) {
            Instantiate(content::EnemyTemplate("EnemyBase")).Require<Enemy>().Init(from);
        }
        EXPECT_TRUE(arena.StepUntil([&] { return arena.run().killCount == 4; })) << WeaponTypeName(weapon);

        // Effects may still be playing at the last kill. They get two seconds to finish before the
        // search by name, which would otherwise find those that are just fading.
        arena.Step(2.f);
        for (const char* leftover : {"Hit", "Muzzle", "FlameHit", "Lightning", "Shuriken", "Spear", "FaustGottes"}) {
            EXPECT_FALSE(FindObject(leftover)) << leftover;
        }
    }
}

TEST(Attack, EveryWeaponHitsEveryKindOfEnemyThatItTakesAimAt) {
    for (const WeaponType weapon : allWeapons) {
        Sparring arena(weapon);
        arena.Step(0.1f);
        float angle = 0.f;
        for (const Template& kind : content::AllEnemyTemplates()) {
            Object& enemy = Instantiate(kind);
            enemy.Require<Enemy>().Init({});
            // Init comes first and the components are switched off afterwards, so the enemy is set
            // up fully but its own behaviour cannot shift the carefully measured distance before
            // the strike.
            enemy.Require<Enemy>().SetEnabled(false);
            enemy.Require<EnemyCollisionDamage>().SetEnabled(false);

            // It only just reaches into the range, and each comes from another side.
            const auto& body = enemy.Require<CircleCollider>();
            // Puts the near edge of the body 0.02 inside the range: with a range of 5 and a radius
            // of 0.5 the centre lies at 5.48, and the edge at 4.98.
            const float distance = AttackManager::calculateAttackRange() + body.Radius() - 0.02f;
            // The angle grows before it is used, so the kinds come from 77, 154, 231 degrees and
            // so on. Subtracting the offset places the collider's centre, not the object's origin,
            // at the distance.
            enemy.Teleport(arena.Player().Child("Center")->Position() + Vec2::FromAngle(angle += 77.f) * distance -
                           body.Offset());

            arena.StrikeOnce();
            EXPECT_GT(Sparring::HealthLost(enemy), 0) << WeaponTypeName(weapon) << " against " << kind.Name().Text();
            DestroyImmediate(enemy);
            // With the enemy gone, a second passes so that the swing or shots meant for it are
            // over before the next kind appears.
            arena.Step(1.f);
        }
    }
}

TEST(Attack, EachWeaponCyclesThroughItsOwnHitSounds) {
    using Family = std::vector<std::string>;
    // The order inside a family is part of the expectation, because the clips are compared as a
    // sequence and not as a set.
    const std::pair<WeaponType, Family> cases[] = {
        {LASERSCHWERT, {"LaserschwertOnHit1", "LaserschwertOnHit2", "LaserschwertOnHit3", "LaserschwertOnHit4"}},
        {SCYTHE, {"ScytheOnHit1", "ScytheOnHit2", "ScytheOnHit3", "ScytheOnHit4"}},
        {RAPIER, {"Rapier1", "Rapier2", "Rapier3", "Rapier4"}},
        {SHURIKEN, {"ShurikenOnHit1", "ShurikenOnHit2", "ShurikenOnHit3", "ShurikenOnHit4"}},
        {SPEAR, {"SpearOnHit1", "SpearOnHit2", "SpearOnHit3", "SpearOnHit4"}},
        {FLAMETHROWER, {"FlamethrowerOnHit", "FlamethrowerOnHit1", "FlamethrowerOnHit2"}},
        {FAUSTGOTTES, {"FaustGottesOnHit1", "FaustGottesOnHit2", "FaustGottesOnHit3"}},
    };
    for (const auto& [weapon, family] : cases) {
        Sparring arena(weapon);
        arena.run().projectileAmount = 1;
        arena.AddDummy({3.f, 0.f});
        Family heard;
        const auto listen = [&] {
            // The whole list of played clips is scanned again at each call, so what was collected
            // before has to go or it would be counted twice.
            heard.clear();
            for (const auto& clip : arena.played) {
                if (std::ranges::count(family, clip.name) > 0) heard.push_back(clip.name);
            }
            // Waits for one clip more than the family has, which is what shows the wrap: four
            // sounds need five hits, heard as 1, 2, 3, 4, 1.
            return heard.size() > family.size();
        };
        // An ASSERT, because the iterator range below reads family.size() + 1 entries of heard and
        // would run past its end after a timeout.
        ASSERT_TRUE(arena.StepUntil(listen)) << WeaponTypeName(weapon);

        Family oneRound = family;
        oneRound.push_back(family.front());
        EXPECT_EQ(Family(heard.begin(), heard.begin() + std::ssize(oneRound)), oneRound) << WeaponTypeName(weapon);
    }
}

TEST(Attack, FacesTheNearestEnemyThatOffersAPointToAimAt) {
    Sparring arena;
    arena.AddDummy({6.f, 0.f});
    const Object& nearest = arena.AddDummy({-4.f, 1.f});
    // Takes the aim point away from the closest dummy, at distance 2. Of the other two, the one at
    // (-4, 1) is about 4.1 away and the one on the right 6, so the left one must win.
    arena.AddDummy({2.f, 0.f}).Child("Enemy")->SetName("Hidden");
    arena.StepFrames();

    EXPECT_EQ(arena.Player().GetInChildren<Attack>()->Target(), nearest.Child("Enemy"));
    // A negative x scale mirrors the figure, which is how it faces the target on its left.
    EXPECT_EQ(arena.Player().LocalScale().x, -1.f);
    EXPECT_EQ(arena.Player().Find("Sprite/bone_1/bone_2")->LocalRotation(), 16.f);
}

TEST(Attack, StrikesAtItsRateAndNeverInAPauseOrWithoutSpeed) {
    struct Case {
        int speedPercentage;
        float timeScale;
        int strikes;
    };
    // Naming Case in the first element fixes the type of the list, and the bare braces after it
    // convert to the same type.
    for (const auto [speedPercentage, timeScale, strikes] :
         {Case{200, 1.f, 5}, {0, 1.f, 0}, {-50, 1.f, 0}, {200, 0.f, 0}}) {
        Sparring arena(SPEAR);
        AttackManager::attackSpeed = 1.f;
        arena.run().attackSpeedPercentage = speedPercentage;
        arena.Step(1.f);
        arena.AddDummy({5.f, 0.f});
        // Set last, so that the second of preparation and the placing of the dummy still happen at
        // normal speed, and the scale affects just the frames that are counted.
        Time::SetScale(timeScale);

        int seen = 0;
        for (int frame = 0; frame < 115; ++frame) {
            arena.StepFrames();
            // The timer reads exactly zero after a frame that struck, so the comparison adds one
            // per strike. Stepping several frames at once here would miss strikes.
            seen += arena.Player().GetInChildren<Attack>()->TimeSinceLastAttack == 0.f;
        }
        EXPECT_EQ(seen, strikes) << speedPercentage << " % at time scale " << timeScale;
    }
}

TEST(MeleeAttack, AnEnemyAnywhereInRangeTakesItsHitsEvenAtFourAttacksASecond) {
    for (const auto& [weapon, hitsPerAttack] : {std::pair{LASERSCHWERT, 2}, {SCYTHE, 1}, {RAPIER, 1}}) {
        for (const float frameSeconds : {1.f / 30.f, 1.f / 60.f, 1.f / 144.f}) {
            Sparring arena(weapon);
            arena.frameSeconds = frameSeconds;
            AttackManager::attackSpeed = 4.f;
            // Without criticals each hit costs exactly the base damage, so dividing the damage
            // dealt by it gives a whole number of hits.
            arena.run().criticalDamageProbability = 0;
            arena.Step(0.3f);

            const float rim = AttackManager::calculateAttackRange() + 0.3f;
            for (const Vec2 place :
                 {Vec2{0.1f, 0.f}, {rim, 0.f}, Vec2::FromAngle(130.f) * rim, {0.1f, -rim}, {0.1f, 2.f}}) {
                Object& dummy = arena.AddDummy(place);
                const int before = Sparring::Dealt(StatisticIdentifierCollection::Base);
                // At four attacks a second, strikes at 0, 0.25 and so on up to 2.25 seconds make
                // ten, and the eleventh at 2.5 falls just outside.
                arena.Step(2.45f);
                const int hits = (Sparring::Dealt(StatisticIdentifierCollection::Base) - before) /
                                 AttackManager::calculateBaseDamage();
                SCOPED_TRACE(
                    Format("{} at {}, {} with frames of {}", WeaponTypeName(weapon), place.x, place.y, frameSeconds));
                // One hit may be missing at the ends of the window. A weapon with two hits per
                // attack therefore needs 19 to 20, or up to 40 at the places closer than 3.
                EXPECT_GE(hits, 10 * hitsPerAttack - 1);
                // Close to the player, a blade may also catch an enemy on its way back.
                EXPECT_LE(hits, 10 * hitsPerAttack * (place.Length() < 3.f ? 2 : 1));
                DestroyImmediate(dummy);
                arena.Step(0.6f);
            }
        }
    }
}

TEST(MeleeAttack, TheScytheCutsEveryoneAroundOnceInEachTurn) {
    Sparring arena(SCYTHE);
    AttackManager::attackSpeed = 4.f;
    arena.run().criticalDamageProbability = 0;
    std::vector<Object*> ring{&arena.AddDummy({2.5f, 0.f})};  // the nearest, so that the figure keeps its facing
    // Steps of 20 degrees give 18 dummies on the rim, which with the near one makes 19 to be cut
    // evenly.
    for (int degrees = 0; degrees < 360; degrees += 20) {
        ring.push_back(
            &arena.AddDummy(Vec2::FromAngle(static_cast<float>(degrees)) * AttackManager::calculateAttackRange()));
    }
    arena.Step(5.f);

    for (const Object* dummy : ring) {
        // Five seconds at four attacks a second are 20 turns. A tolerance of 2 allows for the
        // turns cut off at the start and end, but not for a second cut per turn, which would give
        // about 40.
        EXPECT_NEAR(Sparring::HealthLost(*dummy) / AttackManager::calculateBaseDamage(), 20, 2)
            << dummy->Position().Angle();
    }
}

TEST(MeleeAttack, RestsWhenTheLastEnemyIsGoneAndStrikesTheNextAtOnce) {
    Sparring arena(SCYTHE);
    const auto& collider = arena.Player().GetInChildren<MeleeWeapon>()->Host().Require<Collider>();
    Object& dummy = arena.AddDummy({3.f, 0.f});
    ASSERT_TRUE(arena.StepUntil([&] { return Sparring::HealthLost(dummy) > 0; }));

    DestroyImmediate(dummy);
    // Two frames are enough for the weapon to notice that its target is gone, yet too few for the
    // swing to end, so the collider must still be on.
    arena.StepFrames(2);
    EXPECT_TRUE(collider.Enabled()) << "the swing runs to its end";
    EXPECT_TRUE(arena.StepUntil([&] { return !collider.Enabled(); }, 1.5f));

    arena.AddDummy({3.f, 0.f});
    // A single frame, because a resting weapon has to start on the next enemy without waiting out
    // an interval.
    arena.StepFrames();
    EXPECT_TRUE(collider.Enabled());
}

TEST(MeleeAttack, TheRangeStatLengthensTheBlade) {
    for (const WeaponType weapon : {LASERSCHWERT, SCYTHE, RAPIER}) {
        Sparring arena(weapon);
        // Has to come before the dummy is placed, since calculateAttackRange() then returns the
        // lengthened range and the blade must really reach that far.
        arena.run().rangePercentage = 200;
        const Object& dummy = arena.AddDummy({AttackManager::calculateAttackRange(), 0.f});
        arena.StrikeOnce(0.5f);
        EXPECT_GT(Sparring::HealthLost(dummy), 0) << WeaponTypeName(weapon);
    }
}

TEST(MeleeAttackStab, ThrustsAtTheEnemyAlsoWhenTakenUpFacingLeft) {
    Sparring arena;
    // The figure is turned before the rapier is equipped, so the weapon is attached under a
    // mirrored parent. A thrust computed in local space without regard to that would go the wrong
    // way.
    Face(arena.Player(), -1.f);
    Equip(arena, RAPIER);
    arena.run().rangePercentage = 150;
    // Very short frames, because the tip is at its furthest point just briefly and a coarse step
    // could jump over the 0.02 window checked below.
    arena.frameSeconds = 0.002f;
    const Object& aimPoint = *arena.AddDummy({-3.f, 4.f}).Child("Enemy");
    arena.Step(0.1f);

    const auto& stab = *arena.Player().GetInChildren<MeleeAttackStab>();
    // The factor 1.5 is the rangePercentage of 150 set above, applied to the weapon's own
    // stabRange.
    const Vec2 fullThrust = Direction(stab.Host().Position(), aimPoint.Position()) * (1.5f * stab.stabRange);
    const auto thrust = [&] { return stab.weaponTransform->Position() - stab.Host().Position(); };
    EXPECT_TRUE(arena.StepUntil([&] { return Distance(thrust(), fullThrust) < 0.02f; }, 1.f));
    EXPECT_TRUE(arena.StepUntil([&] { return thrust().Length() < 0.001f; }, 0.2f));
}

TEST(WeaponController, ABonusLastsExactlyWhileItsWeaponIsCarried) {
    Sparring arena;
    arena.run().knockBackRangePercentage = 100;
    Equip(arena, LASERSCHWERT);
    EXPECT_EQ(arena.run().bleedingDamagePercentage, 20);
    EXPECT_EQ(arena.run().selectedWeapon, &content::WeaponOf(LASERSCHWERT));

    // The attack hung on the mount adds 25 to the 100 set above. The next Equip takes that away
    // together with the sword's 20 % bleeding, which is why both are read again afterwards.
    Instantiate(content::BullHelmetAttackTemplate(), *arena.Player().Child("Mount"));
    EXPECT_EQ(arena.run().knockBackRangePercentage, 125);

    Equip(arena, FAUSTGOTTES);
    EXPECT_EQ(arena.run().bleedingDamagePercentage, 0);
    EXPECT_EQ(arena.run().knockBackRangePercentage, 100);
    EXPECT_EQ(arena.Player().GetAllInChildren<Attack>().size(), 1u);

    EXPECT_TRUE(FindObject("Rainfall"));
    Equip(arena, SPEAR);
    // The bonuses are back as soon as Equip returns, but the Rainfall object is given a frame to
    // disappear.
    arena.StepFrames();
    EXPECT_FALSE(FindObject("Rainfall"));
}

TEST(WeaponController, TheSwordOfTheMenuFigureDoesNotTakeItsBonusFromTheNewRun) {
    support::GameFixture game;
    game.Enter("MainMenu");
    game.StepFrames();
    FindObject("Character")->GetInChildren<WeaponController>()->ChooseWeapon(content::WeaponOf(LASERSCHWERT));

    GameManager::Instance->StartGame();
    game.StepFrames(2);
    // The sword's bonus is 20, as the test above shows. If the menu figure took it back from the
    // new run while its scene is unloaded, 10 would be left here.
    EXPECT_EQ(game.run().bleedingDamagePercentage, 30);
    GameManager::Instance->GotToBossScene();
    game.StepFrames(2);
    EXPECT_EQ(game.run().bleedingDamagePercentage, 30);
}

TEST(WeaponController, TheTutorialStartsUnarmed) {
    Arena arena({.scene = "Tutorial"});
    arena.StepFrames();
    EXPECT_FALSE(arena.Player().GetInChildren<Attack>());
}

}  // namespace
}  // namespace game
