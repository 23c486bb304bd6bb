/*
 * Draws lines, trails, particles and debug shapes into a DrawnScene and reads single pixels or
 * counts them. Time matters here: a frame lasts 0.02 seconds, and each Look adds one to the frames
 * stepped before it. The expected places follow from speed and age.
 */
#include "engine/render/debug_draw.hpp"
#include "engine/render/drawn_scene.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/trail_renderer.hpp"

namespace engine {
namespace {

// The object stands at x = 2, so the frame runs from -1 to 5 in x, with bands half a unit to each
// side.
TEST(LineRenderer, ALocalLoopClosesAndFollowsItsObject) {
    DrawnScene scene;
    LineRenderer& line = Object::Create("Frame", {2.f, 0.f}).Add<LineRenderer>();
    line.points = {{-3.f, -3.f}, {3.f, -3.f}, {3.f, 3.f}, {-3.f, 3.f}};
    line.worldSpace = false;
    line.loop = true;
    line.color = red;
    line.SetWidth(1.f);
    scene.Look();

    // The left side is the segment from the last point back to the first, which exists only
    // because of the loop.
    EXPECT_TRUE(scene.Shows({-1.f, 0.f}, red));
    EXPECT_TRUE(scene.Shows({5.2f, 3.2f}, red)) << "the corner keeps its point";
    EXPECT_TRUE(scene.Shows({-0.3f, 0.f}, black));
}

// The trail keeps 0.1 seconds, which is five frames at one unit each. With the shot at 7 it
// reaches back to 2, so 2.5 is covered and 1.5 is not.
TEST(TrailRenderer, ShowsTheRecentWayAndForgetsItWhenDisabled) {
    DrawnScene scene;
    TrailRenderer& trail = Object::Create("Shot").Add<TrailRenderer>();
    trail.time = 0.1f;
    trail.width = 1.f;
    trail.color = green;
    for (int x = -7; x <= 7; ++x) {
        trail.Host().SetPosition({static_cast<float>(x), 0.f});
        scene.Look();
    }
    EXPECT_TRUE(scene.Shows({2.5f, 0.f}, green));
    EXPECT_TRUE(scene.Shows({1.5f, 0.f}, black));

    trail.SetEnabled(false);
    // Moved while disabled: a trail that kept its points would draw a streak from 7 back to the
    // centre.
    trail.Host().SetPosition({});
    trail.SetEnabled(true);
    scene.Look();
    EXPECT_EQ(scene.Count(green), 0);
}

// One red square without spread, flying right at 4 units a second, so its place can be worked out
// exactly.
ParticleSettings OneSquare() {
    return {.sprite = Sprites::Square(),
            .material = Material::Unlit(),
            .burst = 1,
            .spread = 0.f,
            .lifetime = 2.f,
            .speed = 4.f,
            .size = 1.f,
            .color = red,
            .colorOverLife = white};
}

// After one second the square is at x = 4. In world space it ignores the emitter's move to y = 3;
// in local space it goes along. With a drag of 2 it gets 4 * (1 - e^-2) / 2 = 1.73 far, while
// gravity pulls it down 10 / 2 = 5, unslowed by the drag.
TEST(ParticleSystem, ParticlesFlyInTheirOwnSpace) {
    struct Case {
        bool worldSpace;
        float drag;
        Vec2 gravity, after;
    };
    for (const auto& [worldSpace, drag, gravity, after] :
         {Case{true, 0.f, {}, {4.f, 0.f}}, {false, 0.f, {}, {4.f, 3.f}}, {true, 2.f, {0.f, -10.f}, {1.73f, -5.f}}}) {
        DrawnScene scene;
        ParticleSettings settings = OneSquare();
        settings.worldSpace = worldSpace;
        settings.drag = drag;
        settings.gravity = gravity;
        Object& emitter = Object::Create("Emitter").Add<ParticleSystem>(settings).Host();
        // The particle must be born before the emitter moves. This frame, the 48 below and the one
        // in Look make 50, or one second.
        scene.StepFrames();
        emitter.SetPosition({0.f, 3.f});
        scene.StepFrames(48);
        scene.Look();
        EXPECT_TRUE(scene.Shows(after, red)) << after.x << ", " << after.y;
    }
}

TEST(ParticleSystem, AStoppedLoopLetsItsParticlesLiveOut) {
    DrawnScene scene;
    ParticleSettings settings = OneSquare();
    settings.loop = true;
    settings.burst = 0;
    settings.rate = 2.f;
    ParticleSystem& system = Object::Create("Emitter").Add<ParticleSystem>(settings);
    scene.Step(1.2f);
    system.Stop();
    scene.Step(0.5f);
    scene.Look();
    EXPECT_FALSE(system.IsPlaying());
    // Squares are born at 0, 0.5 and 1 second; the stop at 1.2 prevents the one due at 1.5. They
    // fly 2 units apart, so their 64 pixels each never overlap, and the first is still in view
    // near x = 6.9.
    EXPECT_EQ(scene.Count(red), 3 * 64);

    // The youngest was born at 1 second and lives for 2, so by now, past 3.1 seconds, it is gone
    // too.
    scene.Step(1.4f);
    scene.Look();
    EXPECT_EQ(scene.Count(red), 0);
}

TEST(ParticleSystem, RemovesItselfOnTimeWhenNothingIsDrawn) {
    support::EngineFixture engine;
    // A Ref turns false once its object is gone, so it can be asked after the removal.
    const Ref<Object> effect = Object::Create("Effect");
    effect->Add<ParticleSystem>(
        ParticleSettings{.duration = 0.5f, .rate = 9.f, .removeWhenDone = true, .lifetime = {0.1f, 1.f}});
    // Emission ends at 0.5 and the longest life is 1 second, so the effect may need until 1.5. The
    // checks stand on either side, at 1.4 and 1.6.
    engine.Step(1.4f);
    EXPECT_TRUE(effect);
    engine.Step(0.2f);
    EXPECT_FALSE(effect);
}

TEST(DebugDraw, ShowsOnlyWhenAskedFor) {
    DrawnScene scene;
    DebugDraw::OnPaint().Subscribe(scene.listener, [](DebugDraw& draw) { draw.WireBox({}, {8.f, 8.f}, green); });
    for (const bool show : {false, true}) {
        RenderSystem::Current()->showDebugShapes = show;
        scene.Look();
        // The box is 8 wide around the origin, so its right edge runs through x = 4.
        EXPECT_EQ(scene.At({4.f, 0.f}).g > 0.5f, show);
    }
}

}  // namespace
}  // namespace engine
