/// The running components that want one step, in the order in which they were enabled.
#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

class StepList {
public:
    StepList(Step which, void (Component::*stepCallback)())
        : step(static_cast<std::size_t>(which)), callback(stepCallback) {}

    /// Takes the component in or out, according to whether it is running.
    void Update(Component& component);
    /// A component enabled meanwhile waits for the next round; one disabled meanwhile is passed over.
    void Run();
    void CloseGaps();

private:
    std::size_t step;
    void (Component::*callback)();
    std::vector<Component*> components;
    bool hasGaps = false;
};

}  // namespace engine
