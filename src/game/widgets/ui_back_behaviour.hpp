/// What the back action does while a screen is shown.
#pragma once

#include "engine/input/input_action.hpp"
#include "game/prelude.hpp"

namespace game {

class UiBackBehaviour : public Component {
public:
    void Back(const InputContext& /*ctx*/) { onBack.Raise(); }

    Ref<InputAction> backButton;
    Event<> onBack;

private:
    void EnableStep() override { backButton->performed.Subscribe(*this, &UiBackBehaviour::Back); }
    void DisableStep() override { backButton->performed.Unsubscribe(*this); }
};

}  // namespace game
