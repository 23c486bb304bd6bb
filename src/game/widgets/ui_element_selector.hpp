/// Where keyboard and gamepad users start on a screen, and whether the player is using neither.
#pragma once

#include "engine/input/player_input.hpp"
#include "game/prelude.hpp"

namespace game {

class UiElementSelector {
public:
    /// Empty until the first change of controls. It outlives scenes.
    static inline std::string currentControlScheme;

    static bool currentControlSchemeIsTouch() { return currentControlScheme == "Touch"; }

    /// Puts out every button of the screen, and a moment later selects its first control, even a hidden one.
    static Routine SelectFirstElement(Ref<Object> transform);
};

/// Keeps `UiElementSelector` informed. It sits beside a `PlayerInput`.
class PlayerInputHandler : public Component {
public:
    void OnControlsChanged(PlayerInput& obj) { UiElementSelector::currentControlScheme = obj.CurrentControlScheme(); }

private:
    void CreateStep() override { playerInput = Host().Require<PlayerInput>(); }
    void EnableStep() override;
    void DisableStep() override;

    Ref<PlayerInput> playerInput;
};

}  // namespace game
