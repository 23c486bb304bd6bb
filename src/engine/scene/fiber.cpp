/*
 * Runs started routines as fibers and resumes them when their waits are over. A `co_await` on a
 * wait ends in `Fiber::Suspend`, which notes the frame to continue and what it waits for.
 * `Scheduler::Run` then checks each fiber once a frame, while a `Future` resumes its fiber
 * directly. Ended fibers stay in the list until `DropEnded`.
 */
#include "engine/scene/fiber.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/time.hpp"

namespace engine {

RoutineHandle::RoutineHandle(Fiber& started) : fiber(started) {}

bool RoutineHandle::IsRunning() const { return fiber && fiber->IsAlive(); }

void RoutineHandle::Stop() {
    if (fiber) fiber->Stop();
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().fiber->Suspend(frame, std::move(*this)); }

// Keeps the owner's present epoch, so that a later `StopAllRoutines` ends this fiber. `innermost`
// reads the member `routine`, which must therefore be declared before it.
Fiber::Fiber(Component& routineOwner, Routine started)
    : owner(routineOwner), epoch(routineOwner.routineEpoch), routine(std::move(started)), innermost(routine.frame) {
    innermost.promise().fiber = this;
}

void Fiber::Suspend(Routine::Frame frame, Wait wait) {
    innermost = frame;
    // Keeps a routine that was started or resumed earlier in this frame from going on again in the
    // same frame.
    suspendedInFrame = Time::FrameCount();
    wakeTime = (wait.kind == Wait::Kind::GameTime ? Time::PreciseNow() : Time::PreciseRealNow()) + wait.seconds;
    waitingFor = std::move(wait);
}

void Fiber::Resume() {
    if (!IsAlive()) return;
    const Object& host = owner->Host();
    innermost.resume();
    // Asks the outermost routine: when an inner one finishes, the fiber still has its callers to
    // run.
    if (!routine.frame.done()) return;

    ended = true;
    try {
        routine.await_resume();
    } catch (const std::exception& error) {
        host.LogFailure(error);
    }
}

void Fiber::ResumeIfDue() {
    if (!IsAlive() || suspendedInFrame == Time::FrameCount()) return;
    const Object& host = owner->Host();
    try {
        // `IsDue` is inside the `try` because a condition can throw too. That ends the fiber, or
        // it would throw again in every frame.
        if (IsDue()) Resume();
    } catch (const std::exception& error) {
        ended = true;
        host.LogFailure(error);
    }
}

bool Fiber::IsDue() const {
    switch (waitingFor.kind) {
        // While the game is paused, even a wait of no length is held back.
        case Wait::Kind::GameTime: return Time::Scale() > 0.f && Time::HasReached(wakeTime);
        case Wait::Kind::RealTime: return Time::HasReachedReal(wakeTime);
        case Wait::Kind::Condition: return waitingFor.condition();
        // Never due here; whoever gives the signal calls `Resume`.
        case Wait::Kind::Signal: break;
    }
    return false;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // The fiber has its own allocation, so the reference holds even if the routine starts others
    // and the list grows.
    Fiber& fiber = *fibers.emplace_back(std::make_unique<Fiber>(owner, std::move(routine)));
    fiber.Resume();
    return RoutineHandle(fiber);
}

void Scheduler::Run() {
    // Goes by index up to the old count, as routines may start others meanwhile. Those have
    // already run up to their first wait.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) fibers[i]->ResumeIfDue();
}

// Freeing a routine destroys its locals, which may start routines: so the list is in order before any is freed.
void Scheduler::DropEnded() {
    std::vector<std::unique_ptr<Fiber>> ended;
    for (std::unique_ptr<Fiber>& fiber : fibers) {
        if (!fiber->IsAlive()) ended.push_back(std::move(fiber));
    }
    std::erase(fibers, nullptr);
}

}  // namespace engine
