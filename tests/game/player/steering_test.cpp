/*
 * Moves the player with keys, sticks and the mouse and compares positions, stamina and drawn aids
 * with exact expectations. The numbers hang together: full speed is 8 units per second at 100
 * percent, a dash reaches 4 units and costs 5 stamina, and an arena frame lasts 0.02 seconds
 * unless a test changes it. Changing one of these values in the game breaks several tests here at
 * once.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/cursor.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/flow/game_manager.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using support::Arena;

Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }

// Leaves the stick where it was pushed, so the deflections of successive calls form one continuous
// movement.
void Flick(Arena& arena, float deflection) {
    arena.PushStick(Control::PadRightStick, {deflection, 0.f});
    arena.StepFrames();
}

TEST(Movement, KeysAndSticksGiveTheSameSpeedInEveryDirection) {
    struct Case {
        std::vector<Control> keys;
        Vec2 stick;
        int percentage;
        Vec2 inOneSecond;
    };
    // Two keys at once share the speed, 8 / 1.414 = 5.657 on each axis. A half deflected stick
    // already gives full speed, so at 150 percent it covers 8 * 1.5 = 12 units.
    for (const Case& test :
         {Case{{Control::KeyD}, {}, 100, {8.f, 0.f}}, Case{{Control::KeyW, Control::KeyA}, {}, 100, {-5.657f, 5.657f}},
          Case{{}, {0.f, -0.5f}, 150, {0.f, -12.f}}}) {
        Arena arena;
        arena.run().movementSpeedPercentage = test.percentage;
        for (const Control key : test.keys) arena.Hold(key);
        arena.PushStick(Control::PadLeftStick, test.stick);
        arena.StepFrames();

        // Measured from the second frame on, so that starting up does not count; 50 frames of 0.02
        // seconds make the one second.
        const Vec2 start = arena.Player().Position();
        arena.StepFrames(50);
        EXPECT_LT(Distance(arena.Player().Position() - start, test.inOneSecond), 0.01f) << test.percentage;
    }
}

TEST(Movement, TheWallsLeaveRoomForTheFigure) {
    Arena arena;
    // The limits differ by side: the figure stops at 29 to the left and right, but at 27.5 at the
    // top and 29.5 at the bottom.
    for (const auto& [beyond, wall] :
         {std::pair<Vec2, Vec2>{{40.f, 40.f}, {29.f, 27.5f}}, std::pair<Vec2, Vec2>{{-40.f, -40.f}, {-29.f, -29.5f}}}) {
        arena.Player().Teleport(beyond);
        arena.StepFrames();
        EXPECT_EQ(arena.Player().Position(), wall);
    }
}

TEST(Movement, SlidingAlongAWallIsDrawnAtAnEvenPace) {
    Arena arena;
    // Frames much shorter than the usual 0.02 seconds bring out unevenness in the drawn position,
    // which is what the player sees.
    arena.frameSeconds = 1.f / 144.f;
    arena.run().movementSpeedPercentage = 100;
    arena.Player().Teleport({29.f, 0.f});
    arena.Hold(Control::KeyD);
    arena.Hold(Control::KeyW);
    arena.Step(0.1f);

    for (int frame = 0; frame < 12; ++frame) {
        const Vec2 before = arena.Player().DrawnPosition();
        arena.StepFrames();
        // The wall takes away the sideways part and the upward part stays at 5.657 per second,
        // about 0.039 per frame. A jitter against the wall would show in x.
        EXPECT_LT(Distance(arena.Player().DrawnPosition() - before, {0.f, 5.657f * arena.frameSeconds}), 0.001f);
    }
}

TEST(Movement, StaminaComesBackPointByPointAndAtOnceBetweenWaves) {
    // Points come back whole: 2.2 seconds at a rate of 1 give 2 points, at 2 they give 4. A
    // negative rate must not drain anything.
    for (const auto& [rate, regained] : {std::pair{1.f, 2}, {2.f, 4}, {0.f, 0}, {-1.f, 0}}) {
        Arena arena;
        arena.StepFrames();
        arena.run().staminaRegenerationPerSecond = rate;
        arena.run().SetStaminaPoints(0);
        arena.Step(2.2f);
        EXPECT_EQ(arena.run().staminaPoints, regained) << rate;

        GameManager::Instance->WavePause();
        EXPECT_EQ(arena.run().staminaPoints, 5);
    }
}

TEST(Dash, AClickLandsOnThePointerOrAsNearAsTheRangeAllows) {
    // The second pointer is 10 units away, so the dash goes 4 of those 10 in the same direction:
    // (-6, 8) * 0.4 = (-2.4, 3.2).
    for (const auto& [pointer, landing] :
         {std::pair<Vec2, Vec2>{{0.f, 2.f}, {0.f, 2.f}}, std::pair<Vec2, Vec2>{{-6.f, 8.f}, {-2.4f, 3.2f}}}) {
        Arena arena;
        arena.StepFrames();
        arena.Click(OnScreen(pointer));
        EXPECT_LT(Distance(arena.Player().Position(), landing), 0.01f);
        EXPECT_EQ(arena.run().staminaPoints, 0);

        EXPECT_TRUE(FindObject("DashLine"));
        arena.Step(0.5f);
        EXPECT_FALSE(FindObject("DashLine"));
    }
}

TEST(Dash, IsRefusedWithoutStaminaAndInAPause) {
    // Each case breaks one condition alone: 4 stamina is one short with time running, and 5 would
    // be enough if time were not stopped. A refused dash must not cost stamina either.
    for (const auto& [stamina, timeScale] : {std::pair{4, 1.f}, {5, 0.f}}) {
        Arena arena;
        arena.StepFrames();
        arena.run().SetStaminaPoints(stamina);
        Time::SetScale(timeScale);
        arena.Click(OnScreen({3.f, 0.f}));
        EXPECT_EQ(arena.Player().Position(), Vec2{});
        EXPECT_EQ(arena.run().staminaPoints, stamina);
    }
}

TEST(Dash, AFlickFiresOnceUntilTheStickComesBack) {
    Arena arena;
    // Enough for several dashes, so it is the stick and not the stamina that holds the repeats
    // back.
    arena.run().SetMaxStaminaPoints(100);
    // A push of 0.7 fires. Going back to 0.4 does not make the stick ready again, so the following
    // 1 does nothing; only after 0.1 does the next push add another 4 units.
    for (const auto& [deflection, x] :
         {std::pair{0.4f, 0.f}, {0.7f, 4.f}, {0.4f, 4.f}, {1.f, 4.f}, {0.1f, 4.f}, {1.f, 8.f}}) {
        Flick(arena, deflection);
        EXPECT_FLOAT_EQ(arena.Player().Position().x, x) << deflection;
    }
}

TEST(Dash, TheAdaptiveOneFollowsTheStrengthOfTheFlick) {
    // The reach fits a line from 0 at half deflection to 4 at full: 0.75 lies halfway and gives 2.
    for (const auto& [deflection, x] : {std::pair{0.75f, 2.f}, {1.f, 4.f}}) {
        Arena arena;
        Arena::EditSave([](PersistentData& save) { save.adaptiveDash = true; });
        // The save was changed after the arena had started, so the scene is entered again to take
        // the setting up.
        arena.Enter("Game");
        Flick(arena, deflection);
        EXPECT_NEAR(arena.Player().Position().x, x, 0.01f);
    }
}

TEST(CursorRangeChecker, ShowsWhetherADashWouldReach) {
    Arena arena;
    arena.StepFrames();
    for (const auto& [x, cursor] : {std::pair{4.5f, "cursors/outside_range"}, {3.5f, "cursors/inside_range"}}) {
        arena.MoveMouse(OnScreen({x, 0.f}));
        arena.StepFrames();
        EXPECT_EQ(Cursor::Current(), Sprites::Get(cursor));
    }
}

TEST(RangeVisualization, TogglesOutsidePausesAndFollowsTheStats) {
    Arena arena;
    const auto& attack = arena.Player().Child("AttackRange")->Require<LineRenderer>();
    const auto& dash = arena.Player().Child("DashRange")->Require<LineRenderer>();

    Time::SetScale(0.f);
    arena.Press(Control::KeyAlt);
    EXPECT_FALSE(attack.Enabled());

    Time::SetScale(1.f);
    arena.run().rangePercentage = 200;
    arena.Press(Control::KeyAlt);
    EXPECT_TRUE(attack.Enabled() && dash.Enabled());
    // The first point lies on the x axis, so its x is the circle's radius. The range percentage
    // doubles the attack circle and leaves the dash circle at 4.
    EXPECT_FLOAT_EQ(attack.points[0].x, 2.f * arena.run().selectedWeapon->baseRange);
    EXPECT_FLOAT_EQ(dash.points[0].x, 4.f);

    arena.Press(Control::PadY);
    EXPECT_FALSE(attack.Enabled() || dash.Enabled());
}

}  // namespace
}  // namespace game
