/*
 * Shows floating numbers in crowds, in several kinds and over a large boss, then inspects the ones
 * still visible after a frame. Placement and hiding are judged by world position and material
 * alpha, size by the world height of the letters. The last test covers the separate pool of
 * experience numbers, which has to follow the HUD into the pause.
 */
#include "engine/physics/collider.hpp"
#include "game/actors/floating_text.hpp"
#include "game/enemies/enemy_arena.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

std::vector<const WorldText*> VisibleNumbers() {
    std::vector<const WorldText*> visible;
    for (const FloatingText* number : EnemyArena::All<FloatingText>()) {
        const WorldText& text = number->Host().Require<WorldText>();
        // A hidden number may still exist with an alpha of 0, so counting the objects would give
        // too many.
        if (text.material.color.a > 0.f) visible.push_back(&text);
    }
    return visible;
}

TEST(Numbers, AFloodOnOneSpotStaysReadableAndNeverHidesTheDamageReceived) {
    using Kinds = StatisticIdentifierCollection;
    EnemyArena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});

    // The second round takes the numbers that the first one hid.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 41; ++i) {
            // The received damage comes in the middle, with twenty ticks before it and twenty
            // after. It must find a place in the crowd and then not be pushed out by later
            // numbers.
            const bool received = i == 20;
            FloatingText::Show({6.f, 0.f}, (received ? Kinds::Enemy : Kinds::Fire).color, received ? "2" : "15", 1.f);
        }
        arena.StepFrames();

        const std::vector<const WorldText*> visible = VisibleNumbers();
        EXPECT_GE(visible.size(), 4u);
        EXPECT_EQ(std::ranges::count(visible, "2", &WorldText::text), 1);
        for (const WorldText* one : visible) {
            for (const WorldText* other : visible) {
                if (one == other) continue;
                EXPECT_GT(Distance(one->Host().Position(), other->Host().Position()), 0.5f);
            }
        }
        arena.Step(1.f);
    }
}

TEST(Numbers, ACriticalHitIsWrittenLargerThanTheStrongestPlainBlowOrTick) {
    using Kinds = StatisticIdentifierCollection;
    EnemyArena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    const Color heal = Color::Hex(0x67b5b8);
    struct Case {
        Color color;
        const char* text;
    };
    // The rules hand plain blows the same largest scale as critical ones.
    const Case lesser[] = {{Kinds::Base.color, "480"},
                           {Kinds::Fire.color, "48"},
                           {Kinds::Electric.color, "47"},
                           {Kinds::Thorn.color, "46"},
                           {heal, "+1 HP"}};
    FloatingText::Show({-12.f, -6.f}, {1.f, 0.f, 0.f}, "960!", 1.5f);
    // The lesser numbers stand at x = -6, 0, 6, 12 and 18 and the critical one at -12, so 6 units
    // separate neighbours and crowding does not hide any.
    for (int i = 0; const auto& [color, text] : lesser) FloatingText::Show({-6.f + 6.f * i++, -6.f}, color, text, 1.5f);
    arena.StepFrames();

    const std::vector<const WorldText*> shown = VisibleNumbers();
    // Has to stop the test on a mismatch: the search below dereferences its result without
    // checking that the text was found.
    ASSERT_EQ(shown.size(), std::size(lesser) + 1);
    const auto em = [&shown](std::string_view text) {
        const WorldText& number = **std::ranges::find(shown, text, &WorldText::text);
        // Compares the size as seen, font size times world scale: size 2 at scale 1.5 counts as 3.
        return number.size * number.Host().WorldScale().y;
    };
    for (const auto& [color, text] : lesser) EXPECT_GT(em("960!"), em(text) * 1.15f) << text;
    EXPECT_GT(em("480"), em("48")) << "a tick is smaller than a blow";
}

TEST(Numbers, NumbersOnTheFinalBossStandBesideHerAndKeepHerOutlineClear) {
    EnemyArena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    Enemy& maya = arena.Spawn("EnemyMaya", {8.f, 0.f});
    maya.Stopped = true;
    arena.StepFrames();
    for (const char* number : {"585!", "584!", "583!", "582!"}) {
        // Each number is asked for at her own centre, so it has to be moved aside to pass.
        FloatingText::Show(maya.Host().Position(), {1.f, 0.f, 0.f}, number, 1.5f);
    }
    arena.StepFrames();

    const Rect body = maya.Host().Require<CircleCollider>().Bounds();
    std::vector<const WorldText*> critical = VisibleNumbers();
    // Keeps only the texts ending in an exclamation mark, so other numbers on view do not count.
    std::erase_if(critical, [](const WorldText* number) { return !number->text.ends_with('!'); });
    ASSERT_EQ(critical.size(), 4u);
    for (const WorldText* number : critical) {
        const float x = number->Host().Position().x;
        // Only x matters: a number straight above her still fails. A body from x = 6 to 10 needs
        // numbers left of 6 or right of 10.
        EXPECT_TRUE(x < body.min.x || x > body.max.x) << number->text << " at " << x;
    }
}

TEST(Numbers, AnXpNumberGoesOutWithTheLevelRingWhenThePauseHidesTheHud) {
    support::Arena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    FloatingXpText& number = FloatingXpTextPool::Take();
    number.Init(Ref(FindObject("LevelDisplay"))->Position(), Color::White(), "+5 XP", 1.f);
    arena.StepFrames();
    // A reference to the live alpha, so the check after the pause reads the new value rather than
    // a copy.
    const float& alpha = number.Host().Require<WorldText>().material.color.a;
    EXPECT_GT(alpha, 0.f);

    arena.Press(Control::KeyEscape);
    arena.StepFrames();
    EXPECT_EQ(alpha, 0.f);
}

}  // namespace
}  // namespace game
