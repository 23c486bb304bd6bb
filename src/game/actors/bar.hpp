/// A value against its maximum, with an optional number (the child "Text") and a second fill that trails behind.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

class Bar : public Component {
public:
    /// A nearly empty bar with a trail is also nearly transparent.
    void ChangeFill(float value, float maxValue);

    Ref<Image> fillImage;
    Ref<Image> trailingFillImage;
    float trailDelay = 0.4f;

private:
    void CreateStep() override;

    Ref<Text> text;
};

}  // namespace game
