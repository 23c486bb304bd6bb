/*
 * Activates each catalogue item on a freshly reset run and compares the change in its stats with
 * the deltas it declares, while tallying tiers and raised stats for the totals at the end. A
 * second check matches the sound table with the sound count.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/data/items.hpp"
#include "content/data/sounds.hpp"
#include "game/run/stats_provider.hpp"
#include "support/game_fixture.hpp"

namespace content {
namespace {

TEST(Catalogue, FillsEveryTierRaisesEveryStatAndKeepsItsPromises) {
    support::Arena arena({.weapon = std::nullopt});
    std::map<int, int> perTier;
    std::set<StatsType> raised;
    for (Item* item : AllItems()) {
        ++perTier[item->tier->tierLevel];
        for (const auto [type, delta] : item->GetStatsTypeValues()) {
            const Stat& stat = StatsProvider::findStat(type);
            // Without this reset an item with two stats would be active twice by its second check,
            // and earlier items would shift the difference from the default.
            arena.run().setInitialValues();
            item->Activate();
            EXPECT_NEAR(stat.GetValue() - stat.DefaultValue, delta, 0.001f) << item->title << ": " << stat.StatName;

            using enum StatsType;
            if (delta > 0.f) raised.insert(type);
            const bool vital = type == HEALTH || type == HEALTH_REG || type == STAMINA || type == STAMINA_REG;
            EXPECT_FALSE(vital && delta < 0.f) << item->title;
        }
    }
    for (const int tier : {1, 2, 3}) EXPECT_GE(perTier[tier], 18);
    EXPECT_GE(perTier[4], 3) << "a boss reward deals three";
    EXPECT_EQ(raised.size(), ItemDeltas::Fields().size());
}

TEST(Catalogue, HasAClipForEverySound) {
    support::GameFixture game;
    std::set<Sound> sounds;
    for (const SoundEffect& row : SoundTable()) sounds.insert(row.sound);
    // The set folds repeated rows together, so a sound without a row leaves it too small.
    EXPECT_EQ(std::ssize(sounds), soundCount);
}

}  // namespace
}  // namespace content
