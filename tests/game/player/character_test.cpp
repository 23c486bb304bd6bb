/*
 * Tests the player's health, the characters' special abilities and the effects attached to the
 * figure, by changing the run's values, letting time pass and reading the results back. Much of it
 * concerns Vessamine, whose dash raises the critical values for a short time: the tests end that
 * buff by time, pause, death, scene change and reset, and check that the old values return without
 * overwriting newer ones. The arena's default character is Vessamine, so her tests need no option
 * for it.
 */
#include <gmock/gmock.h>

#include "content/data/characters.hpp"
#include "game/flow/game_manager.hpp"
#include "game/navigation/flow_field_grid.hpp"
#include "game/player/character_health.hpp"
#include "game/player/character_switcher.hpp"
#include "game/player/routine_runner.hpp"
#include "game/run/attack_manager.hpp"
#include "support/sparring.hpp"

namespace game {
namespace {

using support::Arena;
using support::Sparring;
using testing::AllOf;
using testing::HasSubstr;

void Hurt(Object& player, int damage) {
    player.Require<Health>().TakeDamage(damage, StatisticIdentifierCollection::Enemy, 1.f);
}

// Refills the 5 stamina a dash costs, pushes the stick fully and lets it return to the centre.
// Without the return the stick would not be ready again and a second call would not dash.
void DashRight(Arena& arena) {
    arena.run().SetStaminaPoints(5);
    for (const float deflection : {1.f, 0.f}) {
        arena.PushStick(Control::PadRightStick, {deflection, 0.f});
        arena.StepFrames();
    }
}

std::pair<int, int> Crit() {
    return {GameSettings::Instance().criticalDamageProbability, GameSettings::Instance().criticalDamagePercentage};
}

TEST(CharacterHealth, ArmourRoundsHalvesToEvenAndNeverHeals) {
    struct Case {
        int armor, damage, lost;
    };
    // A maximum of 1000 keeps the harshest case, a loss of 100, from killing the player.
    Arena arena;
    arena.run().SetMaxHealthPoints(1000);
    arena.StepFrames();
    // The results fit damage divided by 1 + armour / 100, with a divisor of at least 0.01. So 3 /
    // 1.25 = 2.4 gives 2, the halves 0.5, 2.5 and 3.5 give 0, 2 and 4, and armour of -100 or less
    // turns 1 damage into 100 instead of dividing by zero or healing.
    for (const auto [armor, damage, lost] :
         {Case{25, 3, 2}, {100, 1, 0}, {100, 5, 2}, {100, 7, 4}, {-100, 1, 100}, {-150, 1, 100}}) {
        arena.run().armor = armor;
        arena.run().SetHealthPoints(1000);
        Hurt(arena.Player(), damage);
        EXPECT_EQ(1000 - arena.run().healthPoints, lost) << damage << " damage against armour " << armor;
    }
}

TEST(CharacterHealth, RegeneratesAndDarkensTheEdgesWhileHurt) {
    for (const auto& [rate, after] : {std::pair{0.8f, 6}, {0.f, 5}, {-1.f, 5}}) {
        Arena arena;
        const Vignette& vignette = *FindObject("Postprocessing")->Require<Volume>().vignette;
        arena.run().healthRegenerationPerSecond = rate;
        arena.StepFrames();
        Hurt(arena.Player(), 5);
        // At 0.8 points per second a point takes 1.25 seconds. It is therefore still missing here,
        // where the edges are measured at 5 of 10 health, and present 0.1 seconds later. Rates of
        // zero and below must leave the health alone.
        arena.Step(1.2f);
        EXPECT_NEAR(vignette.intensity, 0.462f, 0.001f);
        arena.Step(0.1f);
        EXPECT_EQ(arena.run().healthPoints, after) << rate;

        GameManager::Instance->WavePause();
        arena.StepFrames();
        EXPECT_EQ(arena.run().healthPoints, 10);
        EXPECT_EQ(vignette.intensity, 0.f);
    }
}

TEST(CharacterHealth, DeathEndsTheRunOnce) {
    Arena arena;
    arena.StepFrames();
    int ends = 0;
    GameManager::Instance->endGameAction.Subscribe(arena.listener, [&] { ++ends; });

    // The player is destroyed during the steps below, and a Ref turns empty then where a plain
    // reference would dangle.
    const Ref<Object> player = arena.Player();
    Hurt(*player, 10);
    // The second hit lands before a frame has passed, while the dead player's object can still be
    // reached; it must neither report another end nor push the health below 0.
    Hurt(*player, 10);
    arena.Step(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(arena.run().healthPoints, 0);
    EXPECT_FALSE(player);
}

TEST(Vessamine, ASecondDashProlongsTheBuffWithoutCompoundingIt) {
    Arena arena;
    arena.run().criticalDamageProbability = 10;
    arena.run().criticalDamagePercentage = 150;

    DashRight(arena);
    arena.Step(1.f);
    DashRight(arena);
    arena.Step(1.3f);
    // The buff sets the chance to 100 and multiplies the critical damage by four, 150 to 600;
    // compounding would give 2400. By now 2.3 seconds have passed since the first dash, so it is
    // the second one that keeps the buff alive.
    EXPECT_EQ(Crit(), std::pair(100, 600));
    EXPECT_TRUE(FindObject("CritAura"));

    arena.Step(0.3f);
    EXPECT_EQ(Crit(), std::pair(10, 150));
    EXPECT_FALSE(FindObject("CritAura"));
}

TEST(Vessamine, AHitSoonAfterADashLandsAsAFourfoldCriticalAndALaterOneDoesNot) {
    Sparring arena(WeaponType::SPEAR);
    arena.run().criticalDamageProbability = 0;
    const Object& dummy = arena.AddDummy({-3.f, 0.f});
    const int plain = AttackManager::calculateBaseDamage();

    DashRight(arena);
    arena.StrikeOnce(0.6f);
    EXPECT_EQ(Sparring::HealthLost(dummy), 5 * plain) << "a bonus of 400 % on top of the hit itself";

    arena.Step(1.f);
    arena.StrikeOnce(0.6f);
    // The loss adds up over both strikes: five times the plain damage from the critical hit, then
    // one more for the hit after the buff ran out.
    EXPECT_EQ(Sparring::HealthLost(dummy), 6 * plain);
}

TEST(Vessamine, TheItemChoiceShowsAndChangesTheRealCriticalValues) {
    Arena arena;
    arena.run().criticalDamageProbability = 10;
    DashRight(arena);

    GameManager::Instance->WavePause();
    arena.StepFrames();
    EXPECT_EQ(Crit(), std::pair(10, 100));
    EXPECT_FALSE(FindObject("CritAura"));

    // Stands for an item bought during the pause. The two seconds that follow outlast the buff, so
    // a late restore would put the 10 back over the 15.
    arena.run().criticalDamageProbability = 15;
    Time::SetScale(1.f);
    arena.Step(2.f);
    EXPECT_EQ(Crit(), std::pair(15, 100));
}

TEST(Vessamine, TheBuffEndsBeforeTheEndIsReportedAndNeverReachesTheNextRun) {
    for (const bool dies : {true, false}) {
        Arena arena;
        arena.run().criticalDamageProbability = 10;
        DashRight(arena);

        GameManager::Instance->endGameAction.Subscribe(arena.listener, [] { EXPECT_EQ(Crit(), std::pair(10, 100)); });
        if (dies) Hurt(arena.Player(), 10);
        // The reset comes before the scene change, so in the case without a death the old player
        // is still buffed when the values are set. Removing that player must not write the 10
        // back.
        arena.run().setInitialValues();
        arena.Enter("Game");
        arena.Step(1.6f);
        EXPECT_EQ(Crit(), std::pair(0, 100));
    }
}

TEST(Vessamine, ABuffThatMissedTheResetDoesNotWriteIntoTheNewRun) {
    Arena arena;
    arena.run().criticalDamageProbability = 10;
    DashRight(arena);

    // Another character is selected just for the reset, so the running buff is not ended by it.
    // When its time is up, it has to leave the new run's values alone.
    arena.run().selectedCharacter = content::CharacterNamed("Orion");
    arena.run().setInitialValues();
    arena.run().selectedCharacter = content::CharacterNamed("Vessamine");
    arena.Step(1.6f);
    EXPECT_EQ(Crit(), std::pair(0, 100));
}

TEST(Orion, IsStrongInTallGrassAndWeakOutsideIt) {
    Arena arena({.character = "Orion"});
    arena.StepFrames(2);
    FlowFieldCell& cell = FlowFieldGrid::Instance->GetCellFromWorldPosition(arena.Player().Position());
    arena.run().selectedWeapon->baseDamage = 10;
    // The cost is written straight into the cell under the player: 1.25 is what a tuft of tall
    // grass costs, 1 is open ground. The damage is three times as high in the grass.
    for (const auto& [cost, damage] : {std::pair{1.25f, 300}, {1.f, 100}}) {
        cell.cost = cost;
        arena.StepFrames();
        EXPECT_EQ(AttackManager::calculateBaseDamage(), damage);
    }
}

TEST(Phoenix, TradesXpForLuckOncePerRunAsHerSentenceSays) {
    Arena arena({.character = "Phoenix"});
    arena.run().setInitialValues();
    EXPECT_EQ(arena.run().luckPercentage, 50);
    EXPECT_EQ(arena.run().xpPercentage, 35);
    // Items change the share, and the endless mode credits a kill's XP in full, without an orb.
    const std::string& sentence = content::CharacterNamed("Phoenix").description;
    // The description repeats numbers that the run sets elsewhere, so whoever changes the luck or
    // the XP share has to change the sentence too.
    EXPECT_THAT(sentence, AllOf(HasSubstr("Starts with 50 luck"), HasSubstr("35% of each orb's XP")));
}

TEST(CharacterSwitcher, DressesTheFigureAndOnlyPuffsForAChange) {
    Arena arena;
    arena.StepFrames();
    auto& switcher = *arena.Player().GetInChildren<CharacterSwitcher>();
    switcher.SwitchCharacter(content::CharacterNamed("Vessamine"));
    EXPECT_FALSE(FindObject("SwitchPuff"));

    CharacterType& orion = content::CharacterNamed("Orion");
    orion.color = {0.5f, 0.25f, 0.25f};
    switcher.SwitchCharacter(orion);
    EXPECT_TRUE(FindObject("SwitchPuff"));
    EXPECT_EQ(arena.run().selectedCharacter, &orion);
    EXPECT_EQ(switcher.Host().Require<SpriteRenderer>().sprite, orion.sprite);

    // The dye takes the hue opposite to the character's colour: the reddish (0.5, 0.25, 0.25)
    // becomes a cyan of (0.15, 0.6, 0.6). The attack's sprite has to carry the very same colour.
    const Color dye = switcher.capeMaterial->color;
    EXPECT_NEAR(dye.r, 0.15f, 0.001f);
    EXPECT_NEAR(dye.g, 0.6f, 0.001f);
    EXPECT_NEAR(dye.b, 0.6f, 0.001f);
    EXPECT_EQ(FindObject("ShurikenAttack")->Require<SpriteRenderer>().color, dye);
}

TEST(LevelUpEffect, FollowsThePlayerAndRemovesItself) {
    Arena arena;
    arena.run().AddXp(arena.run().RequiredXpForNextLevel());
    const Ref<Object> burst = FindObject("LevelUp");
    DashRight(arena);
    // Asserted, not expected, because the next line follows the reference.
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->Position(), arena.Player().Position());
    arena.Step(2.f);
    EXPECT_FALSE(burst);
}

TEST(RoutineRunner, TheFirstOneOutlivesScenesAndDuplicates) {
    Arena arena;
    const RoutineRunner* first = &Object::Create("First").Add<RoutineRunner>();
    arena.Enter("Game");
    // The duplicate has to remove its whole object, while the first runner survives the scene
    // change before it. The saved pointer is only compared, never followed.
    Object::Create("Second").Add<RoutineRunner>();
    EXPECT_EQ(RoutineRunner::Instance, first);
    EXPECT_FALSE(FindObject("Second"));
}

}  // namespace
}  // namespace game
