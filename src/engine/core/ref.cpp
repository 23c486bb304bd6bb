/*
 * Keeps the table through which a `Ref` finds its target. Construction claims a slot; `Untrack`
 * clears it and raises its generation, so handles copied earlier stop matching.
 */
#include "engine/core/ref.hpp"

#include <stdexcept>

#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

namespace engine {

Tracked::Tracked() {
    // A new slot goes through the free list too, so one path serves both cases. It starts at
    // generation 1 because 0 marks an empty handle.
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back({nullptr, 1});
    }
    Slot& slot = slots[freeSlots.back()];
    slot.target = this;
    handle = {freeSlots.back(), slot.generation};
    freeSlots.pop_back();
}

void Tracked::LogFailure(const std::exception& error) const {
    Log::Error(Format("{}: {}", TypeName(typeid(*this)), error.what()));
}

void Tracked::Untrack() {
    // The destructor calls this again after an early `Untrack`, and the slot may by then belong to
    // another object.
    if (handle.generation == 0) return;
    Slot& slot = slots[handle.index];
    slot.target = nullptr;
    // A slot whose generations have run out is retired, so that no old reference can come back to life.
    if (++slot.generation != 0) freeSlots.push_back(handle.index);
    handle = {};
}

void LogFailureOf(const Tracked* owner, const std::exception& error) {
    if (owner) {
        owner->LogFailure(error);
    } else {
        Log::Error(error.what());
    }
}

void Tracked::ThrowEmpty() { throw std::logic_error("used a reference that is empty or whose target is destroyed"); }

}  // namespace engine
