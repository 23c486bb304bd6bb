/*
 * Brings a component's callbacks into line with its own switch and its object's activity.
 * `CatchUp` compares the wanted state with the one reached, and each callback goes through `Call`,
 * which logs exceptions.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/world.hpp"

namespace engine {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    // Before it is attached only the wish is stored; `Object::Attach` catches up later.
    if (host) CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!host->IsActive()) return {};
    return World::Get().routines.Start(*this, std::move(routine));
}

void Component::LogFailure(const std::exception& error) const { host->LogFailure(error); }

// Any callback may switch this very object again, so the state is read anew after each.
void Component::CatchUp() {
    if (host->IsActive() && !created) {
        // Flags are set before their callbacks, so a nested `CatchUp` doesn't repeat them. If
        // `CreateStep` disables the component, `EnableStep` never comes.
        created = true;
        Call(&Component::CreateStep);
    }

    const bool shouldRun = enabled && host->IsActive();
    if (shouldRun == running) return;
    running = shouldRun;
    World::Get().Reschedule(*this);
    Call(running ? &Component::EnableStep : &Component::DisableStep);
}

void Component::PrepareIfDue() {
    if (prepared || !running) return;
    prepared = true;
    Call(&Component::Prepare);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

}  // namespace engine
