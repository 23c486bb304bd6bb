/*
 * Drives the loop with frames of chosen length and reads the order and number of callbacks from a
 * diary. Physics advances in fixed steps cut from the frame time, so one frame may hold none, one
 * or several of them, while the frame callback runs once.
 */
#include "engine/scene/probe.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Frame = SceneTest;

TEST_F(Frame, RunsInItsFixedOrder) {
    struct Witness : System {
        explicit Witness(Diary& sharedDiary) : diary(sharedDiary) {}
        void BeginFrame() override { diary.push_back("input"); }
        void RunContinuations() override { diary.push_back("online"); }
        void Simulate() override { diary.push_back("simulate"); }
        void Draw() override { diary.push_back("picture"); }
        Diary& diary;
    } witness(diary);
    loop.Add(witness);
    Loop::SetDrawing(true);
    AddProbe("a");
    // Adding the probe has already written its create and enable entries, which are dropped here.
    TakeDiary();
    // 0.04 s holds two physics steps of 0.02 s, so physics and simulate appear twice.
    Frames(1, 0.04f);

    EXPECT_THAT(diary, ElementsAre("a prepare", "input", "online", "a physics", "simulate", "a physics", "simulate",
                                   "a frame", "a late", "a draw", "picture"));
}

TEST_F(Frame, PhysicsRunsFiftyTimesASecondAtAnyRateAndALongFrameIsCapped) {
    AddProbe("a");
    for (const int rate : {30, 50, 60, 144}) {
        diary.clear();
        Frames(rate * 10, 1.f / static_cast<float>(rate));
        EXPECT_EQ(Count("a physics"), 500) << rate;
    }
    diary.clear();
    Frames(1, 3.f);
    // Three seconds would need 150 steps, but the cap lets five through, 0.1 s of game time.
    EXPECT_EQ(Count("a physics"), 5);
}

TEST_F(Frame, APauseStopsPhysicsAtOnceWhileFramesGoOn) {
    Probe& probe = AddProbe("a");
    float frameStep = -1.f;
    // The frame has time for five steps, yet the first sets the scale to 0 and the other four must
    // not run.
    probe.on["physics"] = [] { Time::SetScale(0.f); };
    probe.on["frame"] = [&] { frameStep = Time::Delta(); };
    Frames(1, 0.1f);
    EXPECT_EQ(frameStep, 0.f);
    Frames(2, 0.1f);

    EXPECT_EQ(Count("a physics"), 1);
    EXPECT_EQ(Count("a frame"), 3);
}

TEST_F(Frame, PhysicsMotionIsDrawnEvenlyAndATeleportSnaps) {
    Probe& probe = AddProbe("a");
    Object& object = probe.Host();
    const Object& child = object.AddChild("child");
    probe.on["physics"] = [&] { object.SetPosition(object.Position() + Vec2{Time::Delta() * 10.f, 0.f}); };
    Frames(5, 1.f / 144.f);
    for (int i = 0; i < 20; ++i) {
        const float before = child.DrawnPosition().x;
        Frames(1, 1.f / 144.f);
        // At 10 units a second each frame moves the drawn child about 0.069, even a frame without
        // a physics step.
        EXPECT_NEAR(child.DrawnPosition().x - before, 10.f / 144.f, 1e-4f);
    }

    probe.on["physics"] = [&] { object.Teleport(object.Position() + Vec2{1.f, 0.f}); };
    Frames(1);
    EXPECT_EQ(child.DrawnPosition(), object.Position());
}

}  // namespace
}  // namespace engine
