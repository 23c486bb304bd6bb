/*
 * Passes scheme changes on to its own listeners once Prepare has subscribed.
 */
#include "engine/input/player_input.hpp"

#include "engine/input/input.hpp"

namespace engine {

std::string_view PlayerInput::CurrentControlScheme() const { return Input::Scheme(); }

void PlayerInput::Prepare() {
    Input::SchemeChanged().Subscribe(*this, [this] { controlsChanged.Raise(*this); });
    // Changes before the subscription went unheard.
    if (!CurrentControlScheme().empty()) controlsChanged.Raise(*this);
}

}  // namespace engine
