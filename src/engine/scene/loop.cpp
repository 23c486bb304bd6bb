/*
 * Drives the frame: clocks, physics steps, component steps, destruction, drawing and at last a
 * pending scene load. The clocks in `Time` are shared by everything, and game time feeds a backlog
 * that `RunPhysicsSteps` works off in fixed steps. Systems are called between the world's own
 * steps.
 */
#include "engine/scene/loop.hpp"

#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Loop::Loop() {
    // `Time` is static and would otherwise carry on from an earlier loop.
    Time::scale = 1.f;
    Time::delta = Time::realDelta = 0.f;
    Time::now = Time::realNow = Time::physicsBacklog = 0.0;
    Time::frames = Time::physicsSteps = 0;
}

Loop::~Loop() {
    // Objects go first, so that their last callbacks still find the resources.
    Scene::UnloadForGood();
    Resources::Clear();
    drawing = false;
}

void Loop::Frame(float realSeconds) {
    World& world = World::Get();
    AdvanceClocks(realSeconds);

    world.PrepareNewcomers();
    Call(&System::BeginFrame);
    Call(&System::RunContinuations);
    RunPhysicsSteps();
    world.Run(Step::Frame);
    world.routines.Run();
    world.tweens.Run();
    world.Run(Step::Animation);
    world.Run(Step::Late);
    // What was created during this frame is prepared before it is laid out or drawn.
    world.PrepareNewcomers();
    world.Sweep();
    Call(&System::EndFrame);

    if (drawing) {
        world.Run(Step::Draw);
        Call(&System::Draw);
    }
    LoadPendingScene();
}

void Loop::LoadPendingScene() {
    if (!Scene::IsLoadPending()) return;
    // The old scene has to be gone before `BeginScene`, and the new objects are prepared at once,
    // before the next frame.
    Scene::Unload();
    Call(&System::BeginScene);
    Scene::BuildPending();
    World::Get().PrepareNewcomers();
}

std::size_t Loop::ObjectCount() { return World::Get().ObjectCount(); }

void Loop::AdvanceClocks(float realSeconds) {
    ++Time::frames;
    Time::realDelta = realSeconds;
    Time::realNow += realSeconds;
    // A long frame is cut short for the game but not for real time. A negative scale counts as a
    // pause.
    Time::delta = std::min(realSeconds, Time::longestFrame) * std::max(Time::scale, 0.f);
    Time::now += Time::delta;
    Time::physicsBacklog += Time::delta;
}

void Loop::RunPhysicsSteps() {
    World& world = World::Get();
    // With a step of 0.02, a backlog of 0.05 would run two steps and leave 0.01. The slack lets a
    // step run that is short only by rounding, and the `max` then keeps the backlog from going
    // negative.
    while (Time::physicsBacklog >= Time::physicsStep - Time::slack) {
        Time::physicsBacklog = std::max(Time::physicsBacklog - Time::physicsStep, 0.0);
        // A pause also drops the steps that were still due.
        if (Time::scale <= 0.f) continue;

        world.PrepareNewcomers();
        ++Time::physicsSteps;
        Time::inPhysicsStep = true;
        world.Run(Step::Physics);
        // Components added in `PhysicsStep` must be prepared before `Simulate` can bring them
        // contacts.
        world.PrepareNewcomers();
        Call(&System::Simulate);
        Time::inPhysicsStep = false;
    }
}

void Loop::Call(void (System::*hook)()) {
    for (System* system : systems) (system->*hook)();
}

}  // namespace engine
