/*
 * Changes the aura radius multiplier on a live run, steps the arena and reads back the rim's alpha
 * from the sprite renderer.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

TEST(Auras, AWreathGrowsFainterAsItsRadiusGrows) {
    support::Arena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    arena.run().bleedingDamagePercentage = 30;
    const auto alphaAt = [&](float radius) {
        arena.run().bleedingAuraRadiusMultiplier = radius;
        arena.StepFrames();
        return FindWithTag("BleedAura")->Child("Rim")->Require<SpriteRenderer>().color.a;
    };

    const float usual = alphaAt(0.f);
    EXPECT_GT(usual, 0.5f);
    // Multipliers 0 and 1 must give exactly the same alpha, so fading may start only above 1.
    EXPECT_EQ(alphaAt(1.f), usual);
    EXPECT_LT(alphaAt(3.f), usual);
    EXPECT_LT(alphaAt(6.f), usual * 0.7f) << "six radius items make it several hero-widths across";
}

}  // namespace
}  // namespace game
