/// Tells its object when the player changes between keyboard and mouse, gamepad and touch.
#pragma once

#include <string_view>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class PlayerInput : public Component {
public:
    /// Also raised before the first frame when a scheme is in use already.
    Event<PlayerInput&> controlsChanged;

    /// One of `ControlScheme`; empty before the first input.
    std::string_view CurrentControlScheme() const;

    void Prepare() override;
};

}  // namespace engine
