/*
 * Checks how the camera maps the world to the screen and how CameraRig follows a target. A rig
 * moves its object for the game and keeps smoothing and shake in the camera's drawnOffset, so the
 * tests look at position and offset separately or at their sum.
 */
#include <gtest/gtest.h>

#include "engine/render/camera_rig.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/time.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

// Moves in physics steps, not per frame, so its raw position jumps unevenly at most frame rates.
class Runner : public Component {
    void PhysicsStep() override { Host().SetPosition(Host().Position() + Vec2{8.f * Time::Delta(), 0.f}); }
};

// A half height of 5 at 200x100 shows x from 0 to 20 and y from -5 to 5. The point (5, 2.5) is a
// quarter across and three quarters up, hence (50, 75) with y counted from the bottom.
TEST(Camera, ConvertsBetweenWorldAndScreen) {
    const support::EngineFixture engine({.width = 200, .height = 100});
    const Camera& camera = Object::Create("Camera", {10.f, 0.f}).Add<Camera>(5.f);
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_EQ(camera.WorldToViewport({20.f, -5.f}), (Vec2{1.f, 0.f}));
    EXPECT_EQ(camera.WorldToScreen({5.f, 2.5f}), (Vec2{50.f, 75.f}));
    EXPECT_EQ(camera.ScreenToWorld({50.f, 75.f}), (Vec2{5.f, 2.5f}));
}

TEST(CameraRig, ThePictureMovesEvenlyAtAnyFrameRate) {
    for (const float framesPerSecond : {60.f, 144.f}) {
        support::EngineFixture engine;
        engine.frameSeconds = 1.f / framesPerSecond;
        Object::Create("Camera").Add<CameraRig>().target = Object::Create("Runner").Add<Runner>().Host();
        // What the viewer sees is the position plus the drawn offset.
        const auto drawnX = [] { return Camera::Main()->Host().Position().x + Camera::Main()->drawnOffset.x; };

        // Lets the rig settle behind the runner before its pace is measured.
        engine.Step(2.f);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = drawnX();
            engine.StepFrames();
            EXPECT_NEAR((drawnX() - before) * framesPerSecond, 8.f, 0.01f) << framesPerSecond;
        }
    }
}

TEST(CameraRig, KeepsItsOffsetInsideItsBoundsAndShakesOnlyThePicture) {
    support::EngineFixture engine({.width = 100, .height = 100});
    CameraRig& rig = Object::Create("Camera").Add<CameraRig>(5.f);
    rig.target = Object::Create("Hero", {20.f, 0.f});
    rig.targetOffset = {0.f, 2.f};
    rig.bounds = Rect::Around({}, {40.f, 40.f});
    rig.Shake(1.f);
    engine.StepFrames();
    // The view is 10 wide and the bounds end at x = 20, so the centre stops at 15. In y the offset
    // of 2 fits and is kept.
    EXPECT_EQ(rig.Host().Position(), (Vec2{15.f, 2.f}));
    EXPECT_NE(Camera::Main()->drawnOffset, Vec2{});
}

}  // namespace
}  // namespace engine
