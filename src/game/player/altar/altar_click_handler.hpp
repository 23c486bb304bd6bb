/// Lets the player click or tap an altar itself.
#pragma once

#include "engine/input/input_action.hpp"
#include "game/prelude.hpp"

namespace game {

class AltarClickHandler : public Component {
public:
    Ref<InputAction> clickAction, pointerAction;

private:
    void EnableStep() override;
    void DisableStep() override;
    void OnClick(const InputContext&);

    LayerMask altarLayerMask;
};

}  // namespace game
