/*
 * Lays out the canvases shown during a fight and measures their letters in real pixels. The helper
 * collects each text with its drawn capital height, and the test compares these with a minimum in
 * three scenes, after a boss has been spawned and a second has passed.
 */
#include <gtest/gtest.h>

#include "content/enemies/enemies.hpp"
#include "engine/os/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/enemies/enemy.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

/// How high a capital or a digit of each text that stands over the fight is drawn, in pixels.
std::vector<std::pair<std::string, float>> HudLetterHeights() {
    std::vector<std::pair<std::string, float>> heights;
    for (Canvas* canvas : Canvas::Shown()) {
        const Symbol name = canvas->Host().Name();
        if (name != Symbol("Hud") && name != Symbol("BossCanvas")) continue;
        for (UiRect* rect : canvas->LayOut()) {
            Text* text = rect->Host().Get<Text>();
            if (!text || text->text.empty()) continue;
            const float room = rect->LocalRect().Size().x;
            const bool shrinks = text->overflow == Text::Overflow::Shrink;
            // Text that shrinks is scaled to its room but never enlarged: a room of 100 for a
            // width of 125 gives 0.8, and a room of 200 gives 1.
            const float shrink = shrinks ? std::min(room / text->PreferredWidth(), 1.f) : 1.f;
            const float pixels =
                text->style.font->CapHeight(text->style.size * shrink) * rect->ToScreen().yAxis.Length();
            heights.emplace_back(text->text, pixels);
        }
    }
    return heights;
}

TEST(HudLayout, EveryTextOverTheFightIsAtLeastTwelvePixelsHighOnAFourByThreeScreen) {
    for (const char* scene : {"Game", "EndlessGame", "Boss"}) {
        support::Arena game({.scene = scene, .weapon = std::nullopt, .app = {.width = 1024, .height = 768}});
        game.run().killCount = 12345;
        Instantiate(content::EnemyTemplate("BossBrawler")).Require<Enemy>().Init({6.f, 0.f});
        game.Step(1.f);

        const auto heights = HudLetterHeights();
        // An empty list would pass the loop below without checking anything.
        EXPECT_GE(heights.size(), 5u) << scene;
        for (const auto& [text, pixels] : heights) EXPECT_GE(pixels, 12.f) << scene << ": \"" << text << '"';
    }
}

}  // namespace
}  // namespace game
