/*
 * Keeps components in a list, with each one remembering its slot, so that taking one out needs no
 * search.
 */
#include "engine/scene/step_list.hpp"

namespace engine {

void StepList::Update(Component& component) {
    if (!component.overrides.steps[step]) return;

    if (component.running) {
        component.stepSlots[step] = static_cast<std::uint32_t>(components.size());
        components.push_back(&component);
    } else {
        // Leaves a null instead of erasing, so the other slots, and the index of a run in
        // progress, stay valid.
        components[component.stepSlots[step]] = nullptr;
        hasGaps = true;
    }
}

void StepList::Run() {
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) component->Call(callback);
    }
}

void StepList::CloseGaps() {
    if (!hasGaps) return;
    hasGaps = false;
    std::erase(components, nullptr);
    for (std::uint32_t slot = 0; slot < components.size(); ++slot) components[slot]->stepSlots[step] = slot;
}

}  // namespace engine
