/*
 * Opens the panels of a running game with its pages of stats, items and damage, and checks layout,
 * navigation and tooltips by measuring the real objects on screen. Most tests fill the run first,
 * since the pages show what it has collected, then open the menu, move the pointer or press keys,
 * and let frames pass before they look. The tooltip sentences are checked apart from the panels,
 * straight from the settings of a run.
 */
#include <gmock/gmock.h>

#include <map>

#include "content/data/items.hpp"
#include "game/actors/bar.hpp"
#include "game/menus/panels/item_grid.hpp"
#include "game/menus/panels/stats_field.hpp"
#include "game/menus/tooltips/tooltip_controller.hpp"
#include "game/menus/tooltips/tooltip_provider.hpp"
#include "game/run/statistics_collector.hpp"
#include "game/run/stats_provider.hpp"
#include "support/run_menu.hpp"

namespace game {
namespace {

using support::RunMenu;

// Both rectangles are upright, so testing two opposite corners covers the whole.
bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

TEST(RunPanels, EveryStatAndItemCanBePointedAtAndNoTooltipLeavesTheScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        RunMenu game({.app = {.width = width, .height = height}});
        // One of each item gives the fullest item page that a run without duplicates can have.
        for (Item* item : content::AllItems()) game.run().collectedItems.emplace_back(item);
        game.Open(0);

        const Rect screen{{}, {static_cast<float>(width), static_cast<float>(height)}};
        const Rect panel = game.Shown("Panels").Require<UiRect>().ScreenRect();
        // Checks one control: it lies within the panel, and pointing at it brings up a tooltip
        // with text that fits the screen. An ASSERT in here ends just this call, and the loops go
        // on to the next control.
        const auto pointAt = [&](const Object& control) {
            EXPECT_TRUE(Encloses(panel, control.Require<UiRect>().ScreenRect())) << control.Name();
            game.MoveMouse(game.CenterOf(control));
            game.StepFrames();
            // The handler above the tooltip has to be this control's own, or a tooltip left over
            // from the control before would pass.
            ASSERT_EQ(game.Shown("Tooltip").GetInParent<UiHandler>(), control.Get<UiHandler>());
            EXPECT_NE(game.TextsOf(game.Shown("Tooltip")), "") << control.Name();
            EXPECT_TRUE(Encloses(screen, game.Shown("Tooltip").Require<UiRect>().ScreenRect())) << control.Name();
        };

        const std::vector<StatsField*> rows = game.menu->GetAllInChildren<StatsField>();
        EXPECT_EQ(rows.size(), 46u);
        for (const StatsField* row : rows) pointAt(row->Host());
        // Turns from the stats to the items. The cells are looked up after the key press, when
        // their page is open.
        game.Press(Control::KeyE);
        for (const ItemGridElement* cell : game.menu->GetAllInChildren<ItemGridElement>()) pointAt(cell->Host());
    }
}

TEST(RunPanels, ATooltipStandsBesideItsRowAndCoversNeitherTheTabsNorTheColumnBeside) {
    // The panels stand beside the item cards during a run and beside the end panel afterwards, so
    // both neighbours are checked.
    for (const bool ended : {false, true}) {
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {720, 1280}}) {
            RunMenu game({.app = {.width = width, .height = height}});
            for (Item* item : content::AllItems()) game.run().collectedItems.emplace_back(item);
            game.Open(1);
            if (ended) {
                GameManager::Instance->EndGame();
                // The end changes the layout; the rectangles below are measured once it has come
                // to rest.
                game.Settle();
            }
            const Rect screen{{}, {static_cast<float>(width), static_cast<float>(height)}};
            const Rect tabs = game.Shown("Tabs").Require<UiRect>().ScreenRect();
            const Rect beside = game.Shown(ended ? "EndGamePanel" : "ItemCardPanel").Require<UiRect>().ScreenRect();

            const auto pointAt = [&](const Object& row) {
                SCOPED_TRACE(Format("{}x{}{}: {}", width, height, ended ? " at the end" : "", row.Name()));
                game.MoveMouse(game.CenterOf(row));
                game.StepFrames();
                const Rect tip = game.Shown("Tooltip").Require<UiRect>().ScreenRect();
                const Rect own = row.Require<UiRect>().ScreenRect();
                EXPECT_TRUE(Encloses(screen, tip));
                // The row's middle must fall within the tooltip's height, though the two need not
                // be centred on each other.
                EXPECT_TRUE(tip.min.y <= own.Center().y && own.Center().y <= tip.max.y) << "level with its row";
                EXPECT_FALSE(tip.Overlaps(own));
                EXPECT_FALSE(tip.Overlaps(tabs));
                EXPECT_FALSE(tip.Overlaps(beside));
            };
            // The top, the middle and the bottom of each column of stats.
            std::map<const Object*, std::vector<const Object*>> columns;
            // Groups the rows by the parent of their parent, which is the column. The map sorts by
            // address, so the columns come in no fixed order, and the checks don't depend on one.
            for (const StatsField* row : game.menu->GetAllInChildren<StatsField>())
                columns[row->Host().Parent()->Parent()].push_back(&row->Host());
            ASSERT_EQ(columns.size(), 3u);
            for (const auto& [column, rows] : columns) {
                for (const std::size_t at : {std::size_t{0}, rows.size() / 2, rows.size() - 1}) pointAt(*rows[at]);
            }
            game.Press(Control::KeyE);
            const std::vector<ItemGridElement*> cells = game.menu->GetAllInChildren<ItemGridElement>();
            // The second index needs a page of at least seven cells, which the full set of items
            // collected above supplies.
            for (const std::size_t at : {std::size_t{0}, std::size_t{6}, cells.size() / 2, cells.size() - 1})
                pointAt(cells[at]->Host());
        }
    }
}

TEST(RunPanels, TheTabsWrapAroundAndShowTheRunInOrder) {
    RunMenu game;
    // Whetstone comes first and last, to show what happens to an item collected twice.
    for (const char* title : {"Whetstone", "Eclipse", "Bark Vest", "Storm Chime", "Whetstone"}) {
        const std::vector<Item*> all = content::AllItems();
        // The search result is dereferenced unchecked, so each title in the list has to exist
        // among the items.
        game.run().collectedItems.emplace_back(*std::ranges::find(all, title, &Item::title));
    }
    StatisticsCollector::Increase(500, StatisticIdentifierCollection::Fire);
    StatisticsCollector::Increase(2000, StatisticIdentifierCollection::Enemy);
    game.Open(0);

    // Q goes backwards: from the first page it wraps around to the last, the damage, and a second
    // press reaches the items.
    game.Press(Control::KeyQ);
    const Object& damage = game.Shown("DamagePage");
    // The larger amount comes first, although the fire damage was recorded before it.
    EXPECT_THAT(game.TextsOf(damage), testing::StartsWith("Damage received|2,000|Fire damage|500|"));
    // Bars are measured against the largest amount: 500 / 2000 = 0.25.
    EXPECT_EQ(damage.GetAllInChildren<Bar>().at(1)->fillImage->FillAmount(), 0.25f);

    game.Press(Control::KeyQ);
    std::string icons;
    for (const Object& cell : game.Shown("ItemsPage").Children()) {
        // Drops the first six characters of the sprite's name, which leaves the part that tells
        // the items apart.
        icons += PartOf(cell, "ItemImage").Require<Image>().sprite.Name().substr(6) + " ";
    }
    // This is not the order of collecting, and the two Whetstones fill two cells side by side.
    EXPECT_EQ(icons, "eclipse storm_chime bark_vest whetstone whetstone ");

    // The collected statistics are static. Emptying them before the damage page is opened again
    // shows that the page is filled on opening and copes with having nothing to list.
    StatisticsCollector::StatisticsObjects.clear();
    game.Click(game.CenterOf(game.Shown("DamageTab")));
    EXPECT_EQ(game.TextsOf(game.Shown("DamagePage")), "");
    EXPECT_FALSE(FindObject("ItemsPage") || FindObject("StatsPage"));
}

TEST(RunPanels, DirectionsLeadFromTheCardsToTheStatsAndBack) {
    RunMenu game;
    game.Open(1);
    // No mouse is involved: selecting a row by key brings up its tooltip, and leaving it takes the
    // tooltip away.
    game.Press(Control::KeyLeft);
    EXPECT_TRUE(EventSystem::Selected()->Get<StatsField>());
    EXPECT_TRUE(FindObject("Tooltip"));
    game.Press(Control::KeyRight);
    EXPECT_TRUE(EventSystem::Selected()->Get<ItemCard>());
    EXPECT_FALSE(FindObject("Tooltip"));
}

TEST(RunPanels, TheRowUnderThePointerStaysLitWhenTheCardLosesTheSelection) {
    RunMenu game;
    game.Open(1);
    // Puts the selection on a card first, so that the pointer then draws it away from there.
    game.Press(Control::KeyDown);
    ASSERT_TRUE(EventSystem::Selected()->Get<ItemCard>());

    StatsField& row = *game.menu->GetAllInChildren<StatsField>().front();
    game.MoveMouse(game.CenterOf(row.Host()));
    game.StepFrames(2);
    EXPECT_EQ(row.Host().Require<Image>().color, row.hoverColor);
    EXPECT_TRUE(FindObject("Tooltip"));
}

TEST(Tooltips, TheSentencesWorkOutTheirNumbers) {
    support::Arena arena;
    GameSettings& run = arena.run();
    // Looks up the sentence's function and calls it at once, so the same stat gives a new text
    // after the settings have changed.
    const auto sentence = [](StatsType stat) { return TooltipProvider::findTooltip(stat)(); };
    EXPECT_EQ(sentence(StatsType::ARMOR), "You take 0 % reduced damage");

    run.armor = 10;
    run.waveLevel = 12;
    run.luckPercentage = 20;
    run.staminaRegenerationPerSecond = 0.f;
    run.freezingAuraRadiusMultiplier = 2.f;
    run.freezingSlowdownPercentage = 15;
    // With 10 armor the reduction is 9.09 %, which equals 10 / 110. A regeneration of zero has to
    // read "Infinity" and not fail, and the three luck chances add up to 100: 0 + 66.98 + 33.02.
    const std::pair<StatsType, const char*> cases[] = {
        {StatsType::ARMOR, "You take 9.09 % reduced damage"},
        {StatsType::HEALTH_REG, "You regenerate 1 health point each 1.25 seconds"},
        {StatsType::STAMINA_REG, "You regenerate 1 stamina point each Infinity seconds"},
        {StatsType::LUCK, "Your chance for T1 | T2 | T3 items are 0% | 66.98% | 33.02%"},
        {StatsType::PROJECTILE_AMOUNT, "Your range attacks spawn 5 projectiles"},
        {StatsType::PROJECTILE_RETURN, "Your projectiles will not return on reaching max range."},
        {StatsType::FREEZE_AURA, "Enemies within a range of 6 units get slowed by 15%"},
    };
    for (const auto& [stat, expected] : cases) EXPECT_EQ(sentence(stat), expected);

    // Sentences that draw on the weapon must cope with there being none; the one for attack damage
    // is then empty.
    run.selectedWeapon = nullptr;
    for (const Stat& stat : StatsProvider::Stats()) EXPECT_NO_THROW(sentence(stat.statsType)) << stat.GroupAndName();
    EXPECT_EQ(sentence(StatsType::ATTACK_DAMAGE), "");
}

TEST(Tooltips, ADocumentsTooltipComesAfterHalfASecondAndGoesWithThePointer) {
    RunMenu game;
    const Object& panel = game.Shown("GodModeMenu");
    Element& root = panel.Require<Document>().Root();
    root.SetDisplayed(true);
    // The text is set before the tooltips are registered for the document.
    root.Query("Ready")->tooltip = "Back to the fight";
    panel.Require<TooltipController>().RegisterTooltips(root);

    game.MoveMouse(game.CenterOf(root.Query("Ready")->Host()));
    // Still missing after 0.4 seconds, there after 0.6: the half second lies between the two
    // steps.
    game.Step(0.4f);
    EXPECT_FALSE(FindObject("Tooltip"));
    game.Step(0.2f);
    EXPECT_EQ(game.TextsOf(game.Shown("Tooltip")), "Back to the fight");
    game.MoveMouse({1.f, 1.f});
    game.Step(0.1f);
    EXPECT_FALSE(FindObject("Tooltip"));
}

}  // namespace
}  // namespace game
