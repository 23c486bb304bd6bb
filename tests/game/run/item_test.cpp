/*
 * Checks that an item's description and its effect on the run follow from the same fields, and
 * that item tiers are drawn in proportion to their computed weights. Both tests need a living
 * arena, because activating an item and computing the odds work on the run it holds. The tier test
 * writes wave and luck into that run before it asks for the odds.
 */
#include <gmock/gmock.h>

#include "game/run/item_drop_calculation.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

TEST(Items, DescribeTheLargestDeltaFirstAndApplyThemAll) {
    support::Arena arena;
    Item item;
    item.armor = -2;
    item.luck = 5;
    item.critChance = 5;
    item.attackDamage = 10;
    item.healthReg = 0.5f;
    item.projectileReturn = true;
    item.UpdateDescription();
    // Lines are sorted by signed value, not by magnitude: 10, 5, 5, 1 for the flag, 0.5, then -2.
    EXPECT_EQ(item.description,
              "Attack damage 10%\nCrit chance 5%\nLuck 5\nProjectile return 1\nHealth reg 0.5/s\nArmor -2\n");

    item.Activate();
    EXPECT_EQ(arena.run().armor, -2);
    EXPECT_EQ(arena.run().meleeDamagePercentage, 110);
    EXPECT_FLOAT_EQ(arena.run().healthRegenerationPerSecond, 1.3f);
    EXPECT_TRUE(arena.run().projectileReturn);
}

TEST(ItemTiers, AreDrawnByTheWeightsOfWaveAndLuck) {
    struct Case {
        int wave, luck;
        std::array<float, 3> weights;
    };
    support::Arena arena;
    for (const Case& each : {Case{1, 0, {97.f, 3.f, 0.f}},
                             {6, 0, {82.f, 18.f, 0.f}},
                             {7, 0, {74.f, 23.5f, 2.5f}},
                             {12, 0, {34.f, 51.f, 15.f}},
                             {12, 20, {0.f, 71.f, 35.f}}}) {
        arena.run().waveLevel = each.wave;
        arena.run().luckPercentage = each.luck;
        using Odds = ItemDropCalculation;
        EXPECT_EQ((std::array{Odds::Tier1Chance(), Odds::Tier2Chance(), Odds::Tier3Chance()}), each.weights);

        std::array<float, 3> drawn{};
        // Tiers count from 1, hence the shift.
        for (int i = 0; i < 10000; ++i) drawn.at(Odds::CalculateTier() - 1) += 0.0001f;
        // The weights need not add up to 100: 71 and 35 make 106, so tier 2 is expected in about
        // 67% of draws.
        const float sum = each.weights[0] + each.weights[1] + each.weights[2];
        for (int tier = 0; tier < 3; ++tier) EXPECT_NEAR(drawn[tier], each.weights[tier] / sum, 0.015f) << each.wave;
    }
}

}  // namespace
}  // namespace game
