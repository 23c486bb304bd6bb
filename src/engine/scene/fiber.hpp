/// The machinery that runs routines: a fiber is one started routine with all the routines it is waiting in.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

class Fiber : public Tracked {
public:
    Fiber(Component& routineOwner, Routine started);

    bool IsAlive() const { return !ended && owner && owner->routineEpoch == epoch; }
    void Stop() { ended = true; }

    void Suspend(Routine::Frame frame, Wait wait);
    void Resume();
    void ResumeIfDue();

private:
    bool IsDue() const;

    Ref<Component> owner;
    std::uint32_t epoch;
    bool ended = false;
    Routine routine;
    Routine::Frame innermost;
    Wait waitingFor = NextFrame();
    double wakeTime = 0.0;
    std::uint64_t suspendedInFrame = 0;
};

class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    /// Resumes those whose wait is over, oldest first.
    void Run();
    /// Only between callbacks: a routine cannot be freed while it runs.
    void DropEnded();

private:
    std::vector<std::unique_ptr<Fiber>> fibers;
};

}  // namespace engine
