/// One frame of the game, in its fixed order. The caller owns the clock, so tests can drive it by hand.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// How a subsystem takes part in the frame. The hooks are listed in the order in which they come.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Input and its callbacks.
    virtual void BeginFrame() {}
    /// Results of work done off the main thread.
    virtual void RunContinuations() {}
    /// In each physics step, after the components' `PhysicsStep`: simulation, then contacts.
    virtual void Simulate() {}
    /// After destruction, when nothing more changes: the place for layout. Also in a run that is not drawn.
    virtual void EndFrame() {}
    virtual void Draw() {}
    /// The old scene is gone and the new one not yet built.
    virtual void BeginScene() {}
};

/// There is one at a time. Destroying it destroys all objects and resources, so it must go before its systems do.
class Loop {
public:
    Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    /// Systems are called in the order in which they were added.
    void Add(System& system) { systems.push_back(&system); }

    /// Runs one frame that stands for so many real seconds.
    void Frame(float realSeconds);
    /// Carries out a requested scene load now, as the end of a frame would. Never from inside a callback.
    void LoadPendingScene();

    /// While false, neither `DrawStep` nor `System::Draw` is called.
    static bool IsDrawing() { return drawing; }
    static void SetDrawing(bool draw) { drawing = draw; }

    /// Inactive ones included.
    static std::size_t ObjectCount();

private:
    void AdvanceClocks(float realSeconds);
    void RunPhysicsSteps();
    void Call(void (System::*hook)());

    static inline bool drawing = false;

    std::vector<System*> systems;
};

}  // namespace engine
