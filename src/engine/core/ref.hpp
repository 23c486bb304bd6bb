/// Weak references. Whatever is kept beyond a call is a `Ref`, which reads as empty once its target is gone.
/// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

namespace engine {

template <class T>
class Ref;

/// The base of everything a `Ref` can point at, and so of everything that can own a subscription or a tween.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Untrack(); }

    /// Logs an exception that left one of this thing's callbacks, under a name by which a developer finds it.
    virtual void LogFailure(const std::exception& error) const;

protected:
    /// Empties every `Ref` to this now, for things whose memory outlives their life.
    void Untrack();

private:
    template <class T>
    friend class Ref;

    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // no slot ever has generation 0
    };
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
    };

    static Tracked* Resolve(Handle handle) {
        if (handle.generation == 0) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }
    [[noreturn]] static void ThrowEmpty();

    static inline std::vector<Slot> slots;
    static inline std::vector<std::uint32_t> freeSlots;

    Handle handle;
};

/// For a callback that may have destroyed its own owner before it threw.
void LogFailureOf(const Tracked* owner, const std::exception& error);

/// Converts to and from plain pointers, so `if (ref)` and `ref == this` work. Using an empty one throws.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : handle(static_cast<const Tracked&>(target).handle) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    template <class Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        : handle(other.handle) {}

    T* Get() const { return static_cast<T*>(Tracked::Resolve(handle)); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Tracked::ThrowEmpty();
        return *target;
    }

private:
    template <class Other>
    friend class Ref;

    Tracked::Handle handle;
};

}  // namespace engine
