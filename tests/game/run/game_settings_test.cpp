/*
 * Covers the numbers behind a run: levels and XP, maximum health, the reset with its weapon
 * bonuses, the list of stats and the damage formulas. Most tests write values into the run's
 * GameSettings and read them back either directly, through the Stat entries or through
 * AttackManager. The cases sit at the edges, such as the largest int, a requirement of zero, a
 * rejected maximum or fractions that have to be rounded. The last test needs the bare engine,
 * because an Arena already brings its own GameSettings.
 */
#include <gmock/gmock.h>

#include "content/data/weapons.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/stats_provider.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using support::Arena;

TEST(Levels, OneGainGrantsEveryLevelItReachesAndKeepsTheRest) {
    Arena arena;
    int raised = 0;
    arena.run().OnLevelUp.Subscribe(arena.listener, [&] { ++raised; });

    // One short of the 1270 that the first level takes. The second gain adds the missing 1, pays
    // for the next two levels with 1470 and 1700 and leaves 5 over, so a single call raises the
    // level three times.
    arena.run().AddXp(1269);
    EXPECT_EQ(arena.run().level, 1);
    arena.run().AddXp(1 + 1470 + 1700 + 5);

    EXPECT_EQ(arena.run().level, 4);
    EXPECT_EQ(arena.run().itemPoints, 3);
    EXPECT_EQ(arena.run().Xp(), 5);
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(arena.TimesPlayed("LevelUp"), 3);
}

TEST(Levels, HugeAndEmptyRequirementsDoNotBreakTheLoop) {
    Arena arena({.enemyHealthMultiplier = 25});
    constexpr int most = std::numeric_limits<int>::max();
    // Here the requirement is too large for an int and has to stop at the largest one instead of
    // wrapping round to a negative number.
    arena.run().level = 93;
    EXPECT_EQ(arena.run().RequiredXpForNextLevel(), most);
    arena.run().AddXp(most - 1);
    // The sum of both gains no longer fits an int either. It must still count as enough for one
    // level, leaving 999, far short of the next.
    arena.run().AddXp(1000);
    EXPECT_EQ(arena.run().level, 94);

    // With a multiplier of 0 the requirement is empty, and a loop that kept paying nothing for a
    // level would never end. No level may be granted in that case.
    arena.run().setEnemyHealthMultiplier(0);
    arena.run().AddXp(1000);
    EXPECT_EQ(arena.run().level, 94);
}

TEST(Levels, TheRequirementIsWorkedOutInDoublePrecision) {
    Arena arena({.enemyHealthMultiplier = 1});
    // Single precision already drifts by one at level 64.
    for (const auto& [level, need] : {std::pair{1, 127}, {2, 147}, {10, 473}, {20, 2039}, {64, 1257304}}) {
        // The level is assigned directly: the requirement follows from level and multiplier,
        // without XP having been earned.
        arena.run().level = level;
        EXPECT_EQ(arena.run().RequiredXpForNextLevel(), need) << level;
    }
}

TEST(MaximumHealth, MovesTheCurrentHealthWithIt) {
    struct Case {
        int health, newMaximum, healthAfter, events;
    };
    Arena arena;
    int events = 0;
    arena.run().healthChanged.Subscribe(arena.listener, [&] { ++events; });
    // Current health shifts by the same amount as the maximum: 7 of 10 becomes 12 of 15, and 10 of
    // 10 becomes 8 of 8. A new maximum of 0 is rejected, which leaves the health alone and sends
    // no event.
    for (const Case& each : {Case{7, 15, 12, 1}, {10, 8, 8, 1}, {7, 0, 7, 0}}) {
        arena.run().maxHealthPoints = 10;
        arena.run().healthPoints = each.health;
        // Cleared right before the call, so the count does not include events from the previous
        // case.
        events = 0;
        arena.run().SetMaxHealthPoints(each.newMaximum);
        EXPECT_EQ(arena.run().healthPoints, each.healthAfter) << each.newMaximum;
        EXPECT_EQ(events, each.events) << each.newMaximum;
    }
}

TEST(RunReset, GivesEachWeaponItsBonusOnceAndForgetsLevelListeners) {
    using enum StatsType;
    using enum WeaponType;
    // Values are totals after the reset, not the amounts added. A stat that is missing from a
    // weapon's list has to stand at its DefaultValue.
    const std::pair<WeaponType, std::map<StatsType, float>> bonuses[] = {
        {LASERSCHWERT, {{BLEEDING_STACKS, 9.f}, {LIFESTEAL, 10.f}, {BLEEDING_DAMAGE, 10.f}}},
        {SCYTHE, {{CHAOS_STACKS, 3.f}, {CHAOS_PROJECTILES, 2.f}, {HEALTH_REG, 2.8f}}},
        {SHURIKEN, {{PROJECTILE_AMOUNT, 5.f}, {MOVEMENT_SPEED, 120.f}}},
        {SPEAR, {{PROJECTILE_PENETRATION, 4.f}, {LIGHT_TARGETS, 3.f}}},
        {RAPIER, {{STAMINA, 10.f}, {STAMINA_REG, 2.5f}, {CRIT_CHANCE, 10.f}}},
        {FAUSTGOTTES, {{ELECTRIC_TARGETS, 6.f}, {XP_RANGE, 230.f}}},
        {FLAMETHROWER,
         {{FIRE_DAMAGE, 250.f}, {MOVEMENT_SPEED, 135.f}, {FIRE_EXPANSION_CHANCE, 35.f}, {FIRE_EXPANSION_RADIUS, 6.f}}},
    };
    Arena arena({.weapon = std::nullopt});
    // Subscribed once, before the first reset, so it must have been dropped by the time XP is
    // added at the end.
    arena.run().OnLevelUp.Subscribe(arena.listener, [] { FAIL(); });
    // All weapons go through the same run one after another, so a bonus that survived the next
    // reset would show as a wrong value for the following weapon.
    for (const auto& [weapon, raised] : bonuses) {
        arena.run().selectedWeapon = content::WeaponOf(weapon);
        arena.run().setInitialValues();
        for (const Stat& stat : StatsProvider::Stats()) {
            if (stat.statsType == LEVEL) continue;
            const float expected = raised.contains(stat.statsType) ? raised.at(stat.statsType) : stat.DefaultValue;
            EXPECT_EQ(stat.GetValue(), expected) << WeaponTypeName(weapon) << ": " << stat.GroupAndName();
        }
    }
    // Well above the 1270 XP of the first level, so a level-up does happen and a listener that was
    // still attached would fail the test.
    arena.run().AddXp(5000);
}

TEST(Stats, EachAddsWhereItReadsAndDropsFractions) {
    using enum StatsType;
    // These do not end at DefaultValue + 1: the level stays at 1, character and weapon at 0, and
    // health regeneration ends at 2.
    const std::map<StatsType, float> exceptions{{HEALTH_REG, 2.f}, {LEVEL, 1.f}, {CHARACTER, 0.f}, {WEAPON, 0.f}};
    Arena arena({.weapon = std::nullopt});
    ASSERT_EQ(StatsProvider::Stats().size(), 46u);
    // SetValue adds to the value, and 1.25 counts as 1. All stats are changed before the first is
    // read, so two entries sharing one field would both show an increase of 2.
    for (const Stat& stat : StatsProvider::Stats()) StatsProvider::findStat(stat.statsType).SetValue(1.25f);

    for (const Stat& stat : StatsProvider::Stats()) {
        const bool special = exceptions.contains(stat.statsType);
        EXPECT_EQ(stat.GetValue(), special ? exceptions.at(stat.statsType) : stat.DefaultValue + 1.f) << stat.StatName;
    }
    // Read from the run itself, not through a Stat, to show that the addition reached the field
    // the damage is worked out from.
    EXPECT_EQ(arena.run().rangeDamagePercentage, 101);
    EXPECT_EQ(StatsProvider::findStat(STUN).GroupAndName(), "Melee stun chance");
}

TEST(Stats, AreListedAndLabelledForThePanel) {
    using enum StatsType;
    // The order is part of the expectation, since rows and stats are compared index by index. A
    // new stat needs its row at the same position, and the count of 46 in the test above has to
    // follow.
    const std::pair<StatsType, const char*> rows[] = {
        {HEALTH, "Health"},
        {HEALTH_REG, "Health reg/s"},
        {ARMOR, "Armor"},
        {ATTACK_DAMAGE, "Attack damage%"},
        {ATTACK_SPEED, "Attack speed%"},
        {ATTACK_RANGE, "Attack range%"},
        {CRIT_CHANCE, "Crit chance%"},
        {CRIT_DAMAGE, "Crit damage%"},
        {MOVEMENT_SPEED, "Movement speed%"},
        {DASH_RANGE, "Dash range"},
        {STAMINA, "Stamina"},
        {STAMINA_REG, "Stamina reg/s"},
        {LUCK, "Luck"},
        {LIFESTEAL, "Lifesteal%"},
        {XP, "XP%"},
        {XP_RANGE, "XP range%"},
        {PROJECTILE_AMOUNT, "Projectile amount"},
        {PROJECTILE_PENETRATION, "Projectile penetration"},
        {PROJECTILE_SPLIT, "Projectile split"},
        {PROJECTILE_SPEED, "Projectile speed%"},
        {PROJECTILE_RETURN, "Projectile return"},
        {KNOCKBACK, "Melee knockback%"},
        {STUN, "Melee stun chance%"},
        {BLEEDING_DAMAGE, "Bleeding damage%"},
        {BLEEDING_DURATION, "Bleeding durations"},
        {BLEEDING_STACKS, "Bleeding stacks"},
        {BLEEDING_AURA, "Bleeding aura"},
        {CHAOS_DAMAGE, "Chaos damage%"},
        {CHAOS_STACKS, "Chaos stacks"},
        {CHAOS_PROJECTILES, "Chaos projectiles"},
        {ELECTRIC_DAMAGE, "Electric damage%"},
        {ELECTRIC_TARGETS, "Electric targets"},
        {EXPLOSION_DAMAGE, "Explosion damage%"},
        {EXPLOSION_RADIUS, "Explosion radius%"},
        {FIRE_DAMAGE, "Fire damage%"},
        {FIRE_EXPANSION_RADIUS, "Fire spread radius"},
        {FIRE_EXPANSION_CHANCE, "Fire spread chance%"},
        {FREEZE_SLOW, "Freeze slow%"},
        {FREEZE_AURA, "Freeze aura"},
        {LIGHT_DAMAGE, "Light damage%"},
        {LIGHT_TARGETS, "Light targets"},
        {THORN_DAMAGE, "Thorn damage%"},
        {THORN_AURA, "Thorn aura"},
        {LEVEL, "Character level"},
        {CHARACTER, "Character character"},
        {WEAPON, "Character weapon"},
    };
    Arena arena;
    const std::vector<Stat>& stats = StatsProvider::Stats();
    // Stops the test on a different count, because the loop would otherwise read past the end of
    // rows.
    ASSERT_EQ(stats.size(), std::size(rows));
    for (std::size_t i = 0; i < stats.size(); ++i) {
        EXPECT_EQ(stats[i].statsType, rows[i].first) << i;
        // The unit is appended without a space, which is why a duration in seconds reads as
        // durations.
        EXPECT_EQ(stats[i].GroupAndName() + stats[i].Unit, rows[i].second) << i;
    }
}

TEST(Formulas, RoundUpAndOnlyBaseDamageHasAFloor) {
    Arena arena({.weapon = WeaponType::SCYTHE});
    GameSettings& run = arena.run();
    run.selectedWeapon->baseDamage = 1;
    // The mode is static and not part of the run, so the test sets it itself and does not rely on
    // what was there before.
    AttackManager::meleeMode = true;

    run.criticalDamagePercentage = 50;
    run.chaosDamagePercentage = 25;
    EXPECT_EQ(AttackManager::CalculateFullBaseDamage(), 15);
    EXPECT_EQ(AttackManager::calculateChaosDamage(), 8);
    // A chance above 100 makes the critical hit certain: 15 plus 50 percent is 22.5, rounded up to
    // 23.
    run.criticalDamageProbability = 101;
    EXPECT_EQ(AttackManager::CalculateFullBaseDamage(), 23);

    run.meleeDamagePercentage = 0;
    // With a melee share of 0 the base damage still stays at 1, while the explosion may drop to 0.
    // Leaving melee mode ignores that share and brings the 15 back.
    EXPECT_EQ(AttackManager::calculateBaseDamage(), 1);
    EXPECT_EQ(AttackManager::calculateExplosionDamage(), 0);
    AttackManager::meleeMode = false;
    EXPECT_EQ(AttackManager::calculateBaseDamage(), 15);
}

TEST(SingletonAssets, ComplainOfNoneAndOfSeveral) {
    support::EngineFixture engine;
    // No settings asset has been added yet, and the lookup must throw instead of creating one.
    EXPECT_THROW(GameSettings::Instance(), std::runtime_error);
    const GameSettings& first = Resources::Add<GameSettings>("A");
    Resources::Add<GameSettings>("B");
    EXPECT_EQ(&GameSettings::Instance(), &first);
    // Asked a second time with both assets still there, it must not warn again: the list below
    // holds exactly one message, compared letter by letter.
    GameSettings::Instance();
    EXPECT_THAT(engine.warnings, testing::ElementsAre("There is more than one instance of T in the Resources folder"));
}

}  // namespace
}  // namespace game
