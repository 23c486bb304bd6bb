/// What the interface shows at the moment.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"

namespace sim {

/// Every enabled `T` on the canvases that are shown, from the back to the front.
template <class T>
std::vector<T*> Shown() {
    std::vector<T*> found;
    for (engine::Canvas* canvas : engine::Canvas::Shown()) {
        canvas->Host().ForEachInChildren<T>([&](T& each) {
            if (each.IsRunning() && !each.Host().IsDoomed()) found.push_back(&each);
        });
    }
    return found;
}

/// False in a fight, true while time stands still and in the main menu.
bool IsInMenu();

/// The controls that can be pressed on the frontmost canvas that has any.
std::vector<engine::Selectable*> FrontControls();

/// A name for what is on screen, fit for a file: "Game-wave3", "Game-cards-tier2", "MainMenu-Settings".
std::string ScreenName();

}  // namespace sim
