/*
 * Runs the fluid simulation on a tiny grid and reads its textures back to judge the flow and the
 * dye by numbers. A tank sets up game, save and fluid, and the first stepped frame starts the
 * simulation, so settings must be in place before it. Tests that need compute shaders are skipped
 * where there are none.
 */
#include <gtest/gtest.h>

#include "engine/render/graphics.hpp"
#include "game/arena/fluids.hpp"
#include "support/game_fixture.hpp"

namespace game::Fluids {
namespace {

constexpr int cells = 32;

struct Tank : support::GameFixture {
    explicit Tank(WindowMode window = WindowMode::Offscreen, bool performanceMode = false)
        : GameFixture({.window = window, .width = cells, .height = cells}) {
        EditSave([=](PersistentData& save) { save.performanceMode = performanceMode; });
        // Not the final size: 29 is rounded up to 32, which the first test asserts and the reading
        // helpers rely on.
        fluid._resolution = cells - 3;
        fluid._initialExponent = 16.f;
    }

    CharacterFluid& fluid = Object::Create("Fluid").Add<CharacterFluid>();
};

float SquaredDivergence(const RenderTexture& velocities) {
    const std::vector<Color> v = velocities.Read();
    float total = 0.f;
    for (int y = 2; y < cells - 2; ++y) {
        for (int i = y * cells + 2; i < (y + 1) * cells - 2; ++i) {
            // Differences between opposite neighbours, in rows of 32. The usual factor of one half
            // is left out, so results are only good for comparing with each other. Two cells at
            // each rim are skipped.
            const float outflow = v[i + 1].r - v[i - 1].r + v[i + cells].g - v[i - cells].g;
            total += outflow * outflow;
        }
    }
    return total;
}

/// From the middle of the texture, in its widths.
Vec2 CenterOfDye(const RenderTexture& dye) {
    const std::vector<Color> pixels = dye.Read();
    Vec2 sum;
    float amount = 0.f;
    for (int i = 0; i < cells * cells; ++i) {
        sum += Vec2{static_cast<float>(i % cells) + 0.5f, static_cast<float>(i / cells) + 0.5f} * pixels[i].a;
        amount += pixels[i].a;
    }
    // Dye gathered in column 23 gives 23.5 / 32 - 0.5 = 0.23. With no dye at all this is 0 / 0,
    // and the comparison in the test fails as it should.
    return sum / amount / cells - Vec2::All(0.5f);
}

TEST(Fluid, TheProjectionLowersTheDivergence) {
    Tank tank;
    if (!Graphics::HasComputeShaders()) GTEST_SKIP();
    tank.StepFrames();
    const FluidBase::VFB& buffers = tank.fluid.Buffers();
    ASSERT_EQ(buffers.V1->Width(), cells);
    // The sums are of squares, so 0.3 means a typical divergence of about 0.55 times the other.
    EXPECT_LT(SquaredDivergence(*buffers.V1), 0.3f * SquaredDivergence(*buffers.V3));
}

TEST(Fluid, DyeMovesWithTheFlowAndTrailsItsCarrier) {
    struct Case {
        Color flow;
        Vec2 carrierStep, dyeHeading;
    };
    for (const Case& c :
         {Case{{1.f, 0.f}, {}, {1.f, 0.f}}, {{0.f, -1.f}, {}, {0.f, -1.f}}, {{0.f, 0.f}, {0.02f, 0.f}, {-1.f, 0.f}}}) {
        Tank tank;
        if (!Graphics::HasComputeShaders()) GTEST_SKIP();
        // The fluid's own push would blur the result, so only the written flow or the carrier's
        // movement is left.
        tank.fluid._force = 0.f;
        for (int step = 0; step < 10; ++step) {
            tank.fluid.Host().SetPosition(tank.fluid.Host().Position() + c.carrierStep);
            tank.StepFrames();
            // Written after each step, so that the next one starts from an even flow again.
            tank.fluid.Buffers().V1->Write(std::vector(cells * cells, c.flow));
        }
        EXPECT_GT(Dot(CenterOfDye(*tank.fluid.destinationTexture), c.dyeHeading), 0.05f);
    }
}

TEST(Fluid, IsOffInPerformanceModeAndWithoutAPicture) {
    for (const auto& [window, performanceMode] : {std::pair{WindowMode::Offscreen, true}, {WindowMode::None, false}}) {
        Tank tank(window, performanceMode);
        tank.StepFrames();
        EXPECT_FALSE(tank.fluid.Host().IsActive());
        // Switched off means that no buffer was created either, not just that the object is
        // hidden.
        EXPECT_FALSE(tank.fluid.Buffers().V1);
    }
}

TEST(Fluid, BorderPointsRunRoundTheArena) {
    const BorderSpawnPoints points;
    // Four sides of 62 points. The indices checked are ends of sides, which follow one another as
    // left, right, top and bottom, so the list is no continuous walk along the edge.
    ASSERT_EQ(points.size(), 248u);
    EXPECT_EQ(points[61].position, (Vec2{-31.f, 30.f}));
    EXPECT_EQ(points[62].position, (Vec2{31.f, -31.f}));
    EXPECT_EQ(points[124].position, (Vec2{-31.f, 31.f}));
    EXPECT_EQ(points[247].position, (Vec2{30.f, -31.f}));
}

}  // namespace
}  // namespace game::Fluids
