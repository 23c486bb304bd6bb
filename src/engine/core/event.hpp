/// A list of handlers. Each has an owner and ends with it, so nobody has to remember to unsubscribe.
#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"

namespace engine {

template <class... Args>
class Event {
public:
    void Subscribe(const Tracked& owner, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions, [](const Subscription& old) { return !old.owner; });
        subscriptions.push_back({owner, std::move(handler)});
    }

    /// The same for a method of the owner: `levelUp.Subscribe(*this, &Hud::Flash)`.
    template <class Owner, class Class>
    void Subscribe(Owner& owner, void (Class::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Removes all handlers of that owner.
    void Unsubscribe(const Tracked& owner) {
        std::erase_if(subscriptions, [&](const Subscription& old) { return old.owner.Get() == &owner; });
    }

    void Clear() { subscriptions.clear(); }

    /// Calls a snapshot of the handlers in subscription order. One that throws is logged and the others still run.
    void Raise(Args... args) const {
        for (const Subscription& subscription : std::vector(subscriptions)) {
            if (!subscription.owner) continue;
            try {
                subscription.handler(args...);
            } catch (const std::exception& error) {
                LogFailureOf(subscription.owner, error);
            }
        }
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<Subscription> subscriptions;
};

}  // namespace engine
