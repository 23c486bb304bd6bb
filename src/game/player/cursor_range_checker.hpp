/// Shows by the mouse cursor whether a dash would reach it.
#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

class CursorRangeChecker final : public Component {
public:
    void FrameStep() override;

    Ref<Object> characterTransform;
    Sprite cursorInsideRange;
    Sprite cursorOutsideRange;

private:
    bool isOutside = false;
};

}  // namespace game
