/// What keeps the on-screen sticks from staying pushed while a menu covers them.
#pragma once

#include "engine/ui/on_screen.hpp"
#include "game/flow/game_manager.hpp"

namespace game {

/// Lets go of the stick on its own object at every wave pause.
class OnScreenStickManager : public Component {
private:
    void Prepare() override {
        GameManager::Instance->wavePauseAction.Subscribe(*this, [this] {
            if (OnScreenStick* stick = Host().Get<OnScreenStick>()) stick->Release();
        });
    }
};

class ResetJoystickCenter : public Component {
public:
    Ref<OnScreenJoystick> joystick;

private:
    void DisableStep() override {
        if (joystick) joystick->UpdatePositioning();
    }
};

}  // namespace game
