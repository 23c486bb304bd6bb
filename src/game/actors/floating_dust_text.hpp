/// A text that grows, rises, fades and is gone.
#pragma once

#include "engine/render/world_text.hpp"
#include "game/prelude.hpp"

namespace game {

class FloatingDustText : public Component {
public:
    float growDuration = 0.5f;
    float maxScale = 1.5f;
    float floatDuration = 0.5f;
    float floatSpeed = 0.5f;
    float fadeDuration = 1.f;

private:
    void Prepare() override;
    void FrameStep() override;

    Vec2 startScale;
    Ref<WorldText> text;
    float timer = 0.f;
};

}  // namespace game
