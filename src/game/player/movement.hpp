/// Steers the player, keeps them inside the arena, restores their stamina and points the flow field at them.
#pragma once

#include "engine/input/input_action.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/actors/bar.hpp"

namespace game {

class FlowFieldGrid;

class Movement final : public Component {
public:
    /// World units per second.
    static float calculateMovementSpeed();

    void ShowStamina();

    void Prepare() override;
    void FrameStep() override;

    Ref<InputAction> movementInput;
    /// May be missing.
    Ref<Bar> staminaBar;

private:
    void RegenerateStamina();
    void KeepInsideArena();

    Ref<FlowFieldGrid> grid;
    /// Of length 1 or 0: any push of a stick gives full speed.
    Vec2 movement;
    Ref<RigidBody> rb;
    float staminaRegenerationTimer = 0.f;
};

}  // namespace game
