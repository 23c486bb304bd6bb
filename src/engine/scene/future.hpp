/// A result that comes later. Copies share it. Main thread only: a worker hands its result over between frames.
#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "engine/core/event.hpp"
#include "engine/scene/fiber.hpp"

namespace engine {

/// A routine can `co_await` one: that gives the value or throws the failure.
template <class T = std::monostate>
class Future {
public:
    bool IsReady() const { return state->value || state->failure; }
    bool HasFailed() const { return state->failure != nullptr; }

    /// Throws the failure, if that is what came.
    const T& Value() const {
        if (state->failure) std::rethrow_exception(state->failure);
        return state->value.value();
    }

    /// Calls `handler` when the result is there, unless `owner` is gone by then.
    void Then(const Tracked& owner, std::function<void(const Future&)> handler) const {
        if (IsReady()) {
            handler(*this);
        } else {
            state->settled.Subscribe(owner, std::move(handler));
        }
    }

    void Resolve(T value = {}) {
        state->value = std::move(value);
        Settle();
    }

    void Reject(std::exception_ptr failure) {
        state->failure = failure;
        Settle();
    }

    bool await_ready() const { return IsReady(); }
    void await_suspend(Routine::Frame frame) const {
        Fiber& fiber = *frame.promise().fiber;
        fiber.Suspend(frame, Wait(Wait::Kind::Signal, 0.f));
        Then(fiber, [&fiber](const Future&) { fiber.Resume(); });
    }
    T await_resume() const { return Value(); }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
        Event<const Future&> settled;
    };

    void Settle() {
        const Future keepAlive = *this;
        std::exchange(state->settled, {}).Raise(keepAlive);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine
