/// The depth of the menu's backdrop: each layer drifts after the mouse by an amount of its own.
#pragma once

#include "game/prelude.hpp"

namespace game {

class ParallexEffect : public Component {
public:
    /// World units for the whole width or height of the screen.
    float offsetMultiplier = 1.f;
    float smoothTime = 0.3f;

private:
    void Prepare() override { startPosition = Host().Position(); }
    void FrameStep() override;

    Vec2 startPosition;
    Vec2 velocity;
};

/// Marks the camera of the menu scene.
class StartCamera : public Component {};

}  // namespace game
