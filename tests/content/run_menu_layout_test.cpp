/*
 * Opens the run menu at several stages and screen sizes and checks its layout in screen pixels.
 * One test walks through the pages, the resume stage and the end of the run on a narrow screen,
 * checking that texts are legible and whole and that panels stay apart. The other moves the
 * pointer over each card and checks everything drawn around it. Each stage settles before it is
 * measured.
 */
#include <gtest/gtest.h>

#include "content/data/items.hpp"
#include "engine/os/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "game/waves/wave_manager.hpp"
#include "support/run_menu.hpp"

namespace game {
namespace {

using support::RunMenu;

// For upright rectangles two opposite corners are enough.
bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

// Multiplies the alphas of the object and its ancestors, as fading a parent fades its children:
// 0.5 inside 0.5 gives 0.25, and a single 0 hides the whole branch. Objects without a rectangle
// change nothing.
float ShownAlpha(const Object& object) {
    float alpha = 1.f;
    for (const Object* each = &object; each; each = each->Parent()) {
        if (const UiRect* rect = each->Get<UiRect>()) alpha *= rect->alpha;
    }
    return alpha;
}

/// Every text that the menu shows is drawn at least `smallest` pixels high, lies on the screen and is shown whole.
void ExpectReadable(const RunMenu& game, const std::string& moment, float smallest) {
    const Rect screen{{}, Screen::Size()};
    int seen = 0;
    for (UiRect* rect : game.menu->Require<Canvas>().LayOut()) {
        Text* text = rect->Host().Get<Text>();
        if (!text || !text->Enabled() || text->text.empty() || text->color.a <= 0.f) continue;
        if (ShownAlpha(rect->Host()) <= 0.f) continue;
        SCOPED_TRACE(moment + ": \"" + text->text + '"');
        ++seen;

        const Vec2 room = rect->LocalRect().Size();
        const bool shrinks = text->overflow == Text::Overflow::Shrink;
        const float shrink = shrinks ? std::min(room.x / text->PreferredWidth(), 1.f) : 1.f;
        // Measures the full font size rather than the height of a capital, so the limit is not
        // comparable with one set for capitals.
        EXPECT_GE(text->style.size * shrink * rect->ToScreen().yAxis.Length(), smallest);

        // The letters, which may be narrower than their rectangle or, where they spill, wider.
        const std::size_t lines = text->Lines(room.x).size();
        // Dividing the wrapped height by the number of lines gives one line's height: 60 for three
        // lines is 20.
        const float lineHeight = text->PreferredHeight(room.x) / static_cast<float>(lines);
        // Spilling text keeps its full width even beyond the room; other text is counted no wider
        // than the room.
        const float wide = text->overflow == Text::Overflow::Spill ? text->PreferredWidth()
                                                                   : std::min(text->PreferredWidth() * shrink, room.x);
        const Rect& local = rect->LocalRect();
        // Alignment shares out the space left over. With a room of 200, text 100 wide and align
        // 0.5, the letters start 50 in; spilling text 240 wide starts 20 before the edge.
        const float left = local.min.x + (room.x - wide) * text->align.x;
        const Vec2 corners[] = {rect->ToScreen().Point({left, local.min.y}),
                                rect->ToScreen().Point({left + wide, local.max.y})};
        EXPECT_TRUE(screen.Contains(corners[0]) && screen.Contains(corners[1]));
        // No line falls out of the rectangle, though a single one may be a little taller than it.
        EXPECT_LE(lines, std::max(std::size_t{1}, static_cast<std::size_t>((room.y + 1.f) / lineHeight)));
        // A spilling label may still lie on the screen while running over its own rectangle, which
        // the corner check would not notice.
        if (text->overflow == Text::Overflow::Spill && rect->Host().Name() == "Label") {
            EXPECT_LE(text->PreferredWidth(), room.x + 1.f);
        }
    }
    // Guards against a menu that shows hardly anything and so passes the loop unchecked.
    EXPECT_GT(seen, 10) << moment;
}

/// The panel and the column beside it are both whole and apart.
void ExpectApart(const RunMenu& game, const char* beside) {
    const Rect screen{{}, Screen::Size()};
    const Rect panel = game.Shown("Panels").Require<UiRect>().ScreenRect();
    const Rect other = game.Shown(beside).Require<UiRect>().ScreenRect();
    EXPECT_TRUE(Encloses(screen, panel) && Encloses(screen, other)) << beside;
    EXPECT_FALSE(panel.Overlaps(other)) << beside;
}

TEST(RunMenuLayout, OnAFourByThreeScreenEveryTextIsReadableAndWhole) {
    RunMenu game({.app = {.width = 1024, .height = 768}});
    // One of every item makes the collection long before the menu is opened.
    for (Item* item : content::AllItems()) game.run().collectedItems.emplace_back(item);
    game.Open(1);
    ExpectApart(game, "ItemCardPanel");
    ExpectReadable(game, "cards and stats", 16.f);
    game.Press(Control::KeyE);
    ExpectReadable(game, "items", 16.f);
    game.Press(Control::KeyE);
    ExpectReadable(game, "damage", 16.f);

    game.Press(Control::KeyE);
    game.Click(game.CenterOf(game.Cards().front()->Host()));
    game.Settle();
    // Without the button the click did not reach the resume stage, and the following check would
    // measure the wrong one.
    ASSERT_TRUE(FindObject("ResumeButton"));
    ExpectReadable(game, "resume", 16.f);

    GameManager::Instance->EndGame();
    game.Settle();
    ExpectApart(game, "EndGamePanel");
    ExpectReadable(game, "end", 16.f);
}

/// What a card shows of itself: the card, its frame when it is raised and the halo of a high tier.
Rect DrawnExtent(const Object& card) {
    // Starts from the card and grows to take in each visible part. A card from x = 100 to 200 with
    // a halo from 90 to 210 yields 90 to 210. Texts are left out, as are inactive or fully faded
    // parts.
    Rect extent = card.Require<UiRect>().LaidOutScreenRect();
    for (const UiRect* part : card.GetAllInChildren<UiRect>()) {
        if (!part->Host().IsActive() || ShownAlpha(part->Host()) <= 0.f || part->Host().Get<Text>()) continue;
        const Rect drawn = part->LaidOutScreenRect();
        extent = {{std::min(extent.min.x, drawn.min.x), std::min(extent.min.y, drawn.min.y)},
                  {std::max(extent.max.x, drawn.max.x), std::max(extent.max.y, drawn.max.y)}};
    }
    return extent;
}

TEST(RunMenuLayout, ACardRaisedUnderThePointerStaysWholeOnTheScreen) {
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {1920, 1080}, {720, 1280}}) {
        for (const int tier : {1, 4}) {
            RunMenu game({.app = {.width = width, .height = height}});
            game.Open(tier == 4 ? 0 : 1);
            if (tier == 4) {
                // The flag must be set before the menu is opened again, because that second
                // opening has to deal the boss reward.
                WaveManager::Instance->bossReward = true;
                game.Open(0);
            }
            const Rect screen{{}, Screen::Size()};
            // Also makes sure that the loop below has cards to check.
            ASSERT_EQ(game.Cards().size(), 3u);
            for (ItemCard* card : game.Cards()) {
                game.MoveMouse(game.CenterOf(card->Host()));
                // The card must finish rising before it is measured; sooner, its extent would be
                // too small.
                game.Settle();
                const Rect drawn = DrawnExtent(card->Host());
                SCOPED_TRACE(Format("{}x{}, tier {}, \"{}\"", width, height, tier, card->item->title));
                EXPECT_TRUE(Encloses(screen, drawn))
                    << drawn.min.x << ' ' << drawn.min.y << ' ' << drawn.max.x << ' ' << drawn.max.y;
            }
        }
    }
}

}  // namespace
}  // namespace game
