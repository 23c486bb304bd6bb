/// The game's input actions and the controls that are bound to them.
#pragma once

#include "engine/input/input_action.hpp"

namespace content {

enum class Action {
    Move,
    Dash,           ///< The button that dashes to the pointer.
    DashDirection,  ///< The mouse position, or the second stick.
    Flick,          ///< The second stick alone.
    Teleport,       ///< Whatever dashes, on any device: the lesson listens to it.
    ToggleRange,
    Back,
    Pause,
    TabLeft,
    TabRight,
    AltarClick,
    Pointer,  ///< Where the mouse or the primary finger is.
    RestartSong,
    NextSong,
    PauseSong,
};

/// Defines every action, on top of the interface's own (`engine::UiAction`).
void DefineInputBindings();

engine::InputAction& Bound(Action action);

}  // namespace content
