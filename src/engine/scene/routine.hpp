/// Behaviour over time, written from top to bottom as a coroutine and started with `Component::StartRoutine`.
/// Take parameters by value, keep objects as `Ref`s across waits, and never make a capturing lambda a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.hpp"

namespace engine {

class Fiber;

/// Awaiting a routine runs it to its end as a part of the caller, exceptions included.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) noexcept { return ended.promise().caller; }
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().fiber = caller.promise().fiber;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Fiber;

    explicit Routine(Frame newFrame) : frame(newFrame) {}

    Frame frame;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Fiber& started);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<Fiber> fiber;
};

/// What a routine waits for. Whatever it is, the routine goes on in a later frame at the earliest.
class Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, Signal };

    Wait(Kind waitKind, float waitSeconds) : kind(waitKind), seconds(waitSeconds) {}
    explicit Wait(std::function<bool()> isOver) : kind(Kind::Condition), condition(std::move(isOver)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class Fiber;

    Kind kind;
    float seconds = 0.f;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::RealTime, 0.f}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
/// Tests at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

}  // namespace engine
