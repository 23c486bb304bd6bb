/// The clocks. Game time follows the time scale and stands still in pauses; real time always runs.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    /// The length of a physics step in game seconds.
    static constexpr float physicsStep = 0.02f;
    /// A longer frame counts as this long, so that a hiccup does not throw the game forward.
    static constexpr float longestFrame = 0.1f;

    /// The game time of this frame, or of this physics step while one runs. 0 from the moment the game is paused.
    static float Delta() { return inPhysicsStep ? physicsStep : scale > 0.f ? delta : 0.f; }
    static float RealDelta() { return realDelta; }

    /// Seconds since the start.
    static float Now() { return static_cast<float>(now); }
    static float RealNow() { return static_cast<float>(realNow); }
    static double PreciseNow() { return now; }
    static double PreciseRealNow() { return realNow; }

    /// Whether a clock is at or past a moment, forgiving the rounding that adds up over single-precision frames.
    static bool HasReached(double moment) { return now >= moment - slack; }
    static bool HasReachedReal(double moment) { return realNow >= moment - slack; }

    static float Scale() { return scale; }
    static void SetScale(float timeScale) { scale = timeScale; }

    static std::uint64_t FrameCount() { return frames; }
    static std::uint64_t PhysicsStepCount() { return physicsSteps; }
    static bool InPhysicsStep() { return inPhysicsStep; }

    /// How far this frame is past the last physics step, from 0 to 1. For drawing only.
    static float StepFraction() { return static_cast<float>(physicsBacklog) / physicsStep; }

private:
    friend class Loop;

    static constexpr double slack = 1e-6;

    static inline float scale = 1.f;
    static inline float delta = 0.f;
    static inline float realDelta = 0.f;
    static inline double now = 0.0;
    static inline double realNow = 0.0;
    static inline double physicsBacklog = 0.0;
    static inline std::uint64_t frames = 0;
    static inline std::uint64_t physicsSteps = 0;
    static inline bool inPhysicsStep = false;
};

}  // namespace engine
