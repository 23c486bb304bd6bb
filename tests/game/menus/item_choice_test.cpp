/*
 * Exercises the item choice between waves: dealing cards, spending points, boss rewards, the text
 * and fit of the cards, and the debug panel that hands out items. A test sets points or flags on
 * the run, opens the choice through RunMenu or WavePause, and then reads the cards, the selection
 * and the run stats. Some tests first swap the spawner's catalogue for items made here, so that
 * the deal is known in advance. Settle or StepFrames must follow a pick before the next deal is
 * read.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/os/screen.hpp"
#include "engine/ui/selectable.hpp"
#include "game/actors/item_spawner.hpp"
#include "game/menus/item_choice/god_mode_menu.hpp"
#include "game/menus/item_choice/item_card_panel.hpp"
#include "game/waves/wave_manager.hpp"
#include "support/run_menu.hpp"

namespace game {
namespace {

using support::RunMenu;
using testing::ElementsAre;

// Returned by reference, so assigning to it or clearing it changes what the spawner deals from.
std::vector<Ref<Item>>& Catalogue() { return ItemSpawner::Instance->scriptableItems; }

/// A new item for each of the tiers.
std::vector<Ref<Item>> MakeItems(const std::vector<int>& tiers) {
    // The counter lives on between calls, so resource names stay unique across all tests of one
    // process. A tier and its item share a number.
    static int made = 0;
    std::vector<Ref<Item>> items;
    for (const int level : tiers) {
        auto& tier = Resources::Add<ItemTier>(Format("Test/Tier{}", ++made));
        tier.tierLevel = level;
        items.emplace_back(Resources::Add<Item>(Format("Test/Item{}", made)))->tier = tier;
    }
    return items;
}

TEST(ItemChoice, EveryDeviceSpendsThePointsAndGoesOn) {
    // Mouse and touch aim at the control they are given. Keyboard and gamepad ignore it and press
    // whatever is selected, so they also prove that the selection is on the right control.
    const std::pair<const char*, void (*)(RunMenu&, const Object&)> devices[] = {
        {"mouse", [](RunMenu& game, const Object& control) { game.Click(game.CenterOf(control)); }},
        {"touch", [](RunMenu& game, const Object& control) { game.Tap(game.CenterOf(control)); }},
        {"keyboard", [](RunMenu& game, const Object&) { game.Press(Control::KeyEnter); }},
        {"gamepad", [](RunMenu& game, const Object&) { game.Press(Control::PadA); }},
    };
    for (const auto& [device, press] : devices) {
        SCOPED_TRACE(device);
        RunMenu game;
        game.Open(2);
        EXPECT_FALSE(FindObject("Hud"));

        for (const int pointsLeft : {1, 0}) {
            ASSERT_EQ(game.Cards().size(), 3u);
            // The item and a copy of the stats are taken before the press, because the pick
            // replaces the cards and changes the run.
            const Item* offered = game.Cards()[0]->item;
            const RunStats before = game.run();
            press(game, game.Cards()[0]->Host());
            game.Settle();
            EXPECT_EQ(game.run().itemPoints, pointsLeft);
            EXPECT_EQ(game.run().collectedItems.back().Get(), offered);
            // An item that was collected but never applied would leave the stats equal, if the
            // points and the list did not count.
            EXPECT_NE(before, game.run());
        }

        EXPECT_EQ(game.SelectedText(), "Next");
        press(game, game.Shown("ResumeButton"));
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_FALSE(game.menu->IsActive());
        EXPECT_TRUE(FindObject("Hud"));
    }
}

TEST(ItemChoice, AfterTheTwelfthWaveTheButtonLeadsToTheBoss) {
    RunMenu game;
    // The level is already that of the next wave: 13 means that twelve have been played.
    game.run().waveLevel = 13;
    game.Open(0);
    EXPECT_EQ(game.SelectedText(), "Boss");
    game.Press(Control::KeyEnter);
    EXPECT_EQ(Scene::ActiveName(), "Boss");
}

TEST(ItemChoice, BossRewardsAreFreeNeverRepeatAndRunOut) {
    RunMenu game;
    // Counted from the real catalogue, so the test holds when tier 4 items are added. At least
    // three are needed for one full deal.
    const auto tierFour =
        std::ranges::count(Catalogue(), 4, [](const Ref<Item>& item) { return item->tier->tierLevel; });
    ASSERT_GE(tierFour, 3);
    // One item is taken each round, so with four of them the deals have 3, 3, 2, 1 and 0 cards.
    // The count is signed, which lets the loop run the round at 0 and then stop.
    for (auto left = tierFour; left >= 0; --left) {
        const auto dealt = static_cast<std::size_t>(std::min<decltype(left)>(left, 3));
        // Opening the choice uses the flag up, so every round has to set it again.
        WaveManager::Instance->bossReward = true;
        game.Open(0);
        EXPECT_FALSE(WaveManager::Instance->bossReward);
        ASSERT_EQ(game.Cards().size(), dealt);
        for (const ItemCard* card : game.Cards()) {
            EXPECT_EQ(card->item->tier->tierLevel, 4);
            EXPECT_EQ(std::ranges::count(game.run().collectedItems, card->item.Get(), &Ref<Item>::Get), 0);
        }
        // In the last round there is no card to take, and Next must be selected without a pick.
        if (dealt > 0) game.Press(Control::KeyEnter);
        game.Settle();
        EXPECT_EQ(game.run().itemPoints, 0);
        EXPECT_EQ(game.SelectedText(), "Next");
        game.Press(Control::KeyEnter);
    }
}

TEST(ItemChoice, ADealYieldsOnePickHoweverItIsHurried) {
    RunMenu game;
    game.run().itemPoints = 2;
    GameManager::Instance->WavePause();
    // The reference to the first card is kept to compare identity: a new deal would put another
    // object in its place.
    const Ref<ItemCard> first = game.Cards().at(0);
    GameManager::Instance->WavePause();
    game.Settle();
    EXPECT_THAT(game.Cards(), ElementsAre(first.Get(), testing::_, testing::_)) << "a second pause deals nothing";

    // All three cards are clicked without a frame between them, yet one point of the two is spent.
    for (ItemCard* card : game.Cards()) card->Host().Require<Button>().Click();
    EXPECT_EQ(game.run().itemPoints, 1) << "three fingers in one frame";

    // Two frames later the second deal has begun but not finished. Taking its first card spends
    // the last point, and the cards still due must not turn up after that.
    game.StepFrames(2);
    game.Cards().at(0)->Host().Require<Button>().Click();
    game.Settle();
    EXPECT_TRUE(game.Cards().empty()) << "the rest of a deal that was cut short never arrives";
    EXPECT_EQ(game.run().collectedItems.size(), 2u);
}

TEST(ItemChoice, AThinCatalogueDealsWhatItCan) {
    struct Case {
        std::vector<int> catalogue;
        int wanted;
        std::vector<int> dealt;
    };
    // Each case gives the tiers in the catalogue, the tier asked for and the tiers dealt. A full
    // tier is used alone; a missing one is filled from its neighbours, as 3 from 2, or 1 from 2
    // and 3. Tier 4 is never used as a filler, so {3, 4, 4} yields one card, and a lone 4 yields
    // none when 3 is wanted.
    const Case cases[] = {
        {{1, 2, 2, 2, 3}, 2, {2, 2, 2}}, {{1, 1, 1, 2, 2, 2}, 3, {2, 2, 2}},
        {{3, 2, 1, 4}, 1, {1, 2, 3}},    {{3, 4, 4}, 1, {3}},
        {{1, 2, 3, 4}, 4, {4}},          {{4}, 3, {}},
    };
    RunMenu game;
    for (const auto& [catalogue, wanted, dealt] : cases) {
        std::vector<int> tiers;
        for (const Ref<Item>& item : DrawItems(MakeItems(catalogue), [tier = wanted] { return tier; })) {
            tiers.push_back(item->tier->tierLevel);
        }
        EXPECT_EQ(tiers, dealt) << testing::PrintToString(catalogue);
    }

    // Three points and nothing to deal must not leave the player stuck: Next is selected at once.
    Catalogue().clear();
    game.Open(3);
    EXPECT_EQ(game.SelectedText(), "Next");
}

TEST(ItemChoice, ACardListsGainsBeforeLossesAndMarksThemOnThePanel) {
    RunMenu game;
    Catalogue() = MakeItems({1});
    Item& item = *Catalogue()[0];
    item.title = "Test";
    // The armor loss is set first and the fire damage last, so the order on the card cannot come
    // from the order of these lines.
    item.armor = -5;
    item.healthReg = 0.5f;
    item.fireDamage = 10;
    game.Open(1);
    EXPECT_EQ(game.SelectedText(), "Test|10%|Fire damage|0.5/s|Health reg|-|5|Armor");

    const auto background = [&](const char* row) { return game.Shown(row).Require<Image>().color; };
    // Gains are marked greener and losses redder; Luck, which the item leaves alone, keeps a fully
    // transparent background.
    EXPECT_GT(background("Fire damage").g, background("Fire damage").r);
    EXPECT_GT(background("Armor").r, background("Armor").g);
    EXPECT_EQ(background("Luck").a, 0.f);

    // Picked while another tab is open.
    game.Press(Control::KeyE);
    // E moves to another tab and Q comes back. The marks must be gone and the new totals in place,
    // although the rows were out of view during the pick.
    game.Press(Control::KeyEnter);
    game.Press(Control::KeyQ);
    EXPECT_EQ(background("Armor").a, 0.f);
    EXPECT_EQ(game.TextsOf(game.Shown("Armor")), "Armor|-|5");
    EXPECT_EQ(game.TextsOf(game.Shown("Health reg")), "Health reg|1.3/s");
}

TEST(ItemChoice, UnderTouchTheFirstCardIsSelectedButNeitherGrowsNorMarksTheStats) {
    for (const bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch" : "keyboard");
        RunMenu game;
        Catalogue() = MakeItems({1});
        Catalogue()[0]->fireDamage = 10;
        // The last input before the menu opens decides how the card is shown, so one tap or one
        // key is enough to set it.
        touch ? game.Tap(Screen::Size() * 0.5f) : game.Press(Control::KeyOther);
        game.Open(1);

        const ItemCard& card = *game.Cards().at(0);
        ASSERT_EQ(EventSystem::Selected(), &card.Host());
        EXPECT_EQ(card.Host().LocalScale().x > 1.f, !touch);
        EXPECT_EQ(PartOf(card.Host(), "ItemImage/Rahmen").IsActive(), !touch);
        const auto background = [&](const char* row) { return game.Shown(row).Require<Image>().color; };
        // Equal backgrounds mean that the row is unmarked, since Luck is not touched by this item.
        EXPECT_EQ(background("Fire damage") == background("Luck"), touch);
    }
}

TEST(ItemChoice, EveryItemOfTheCatalogueFitsOnItsCard) {
    // The narrower card of a squarer window has a larger sentence for tier 4.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
        RunMenu game({.app = {.width = width, .height = height}});
        // The loop walks a copy of the catalogue, so nothing the menu does to the original can
        // disturb it.
        for (const Ref<Item>& item : std::vector(Catalogue())) {
            game.Open(0);
            auto& panel = FirstIn<ItemCardPanel>(*game.menu);
            const Object& rows = PartOf(panel.ShowCard(*item, nullptr).Host(), "ItemValues");
            // The card needs a frame to lay out its text before the rectangles can be measured.
            game.StepFrames();
            // Half a unit of slack keeps rounding in the layout from failing the test.
            const Rect room = rows.Require<UiRect>().ScreenRect().Grown(0.5f);
            for (Text* text : rows.GetAllInChildren<Text>()) {
                const Rect taken = text->Frame().LaidOutScreenRect();
                EXPECT_TRUE(taken.min.y >= room.min.y && taken.max.y <= room.max.y)
                    << width << ": " << item->title << ": " << text->text;
            }
        }
    }
}

TEST(DebugPanel, StaysHiddenAndGrantsItemsForFree) {
    RunMenu game;
    Element& root = game.Shown("GodModeMenu").Require<Document>().Root();
    EXPECT_FALSE(root.IsDisplayed());

    root.SetDisplayed(true);
    game.StepFrames();
    const Object& button = FirstIn<Button>(root.Query("Tier2")->Host()).Host();
    // Two clicks on the same button give two items and raise the count in its label, while the
    // item points stay at 0.
    game.Click(game.CenterOf(button));
    game.Click(game.CenterOf(button));
    EXPECT_EQ(root.Query("Tier2Label")->GetText(), "Tier2 (2)");
    EXPECT_EQ(game.run().collectedItems.size(), 2u);
    EXPECT_EQ(game.run().itemPoints, 0);
    EXPECT_EQ(game.run().staminaPoints, game.run().maxStaminaPoints) << "the clicks were no dashes";

    game.Click(game.CenterOf(root.Query("Ready")->Host()));
    EXPECT_FALSE(root.IsDisplayed());
}

}  // namespace
}  // namespace game
