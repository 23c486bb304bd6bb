#include "game/actors/floating_text.hpp"
#include "game/enemies/enemy_arena.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

std::vector<const WorldText*> VisibleNumbers() {
    std::vector<const WorldText*> visible;
    for (const FloatingText* number : EnemyArena::All<FloatingText>()) {
        const WorldText& text = number->Host().Require<WorldText>();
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

TEST(Numbers, AnXpNumberGoesOutWithTheLevelRingWhenThePauseHidesTheHud) {
    support::Arena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    FloatingXpText& number = FloatingXpTextPool::Take();
    number.Init(Ref(FindObject("LevelDisplay"))->Position(), Color::White(), "+5 XP", 1.f);
    arena.StepFrames();
    const float& alpha = number.Host().Require<WorldText>().material.color.a;
    EXPECT_GT(alpha, 0.f);

    arena.Press(Control::KeyEscape);
    arena.StepFrames();
    EXPECT_EQ(alpha, 0.f);
}

}  // namespace
}  // namespace game
