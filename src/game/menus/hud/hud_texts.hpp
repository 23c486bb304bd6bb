/// Small behaviours of texts. They run in game time, so they stand still in a pause.
#pragma once

#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

/// Fades the text of its object in and out without end.
class BlinkingTextSmooth : public Component {
public:
    float blinkSpeed = 1.5f;

private:
    void Prepare() override { text = Host().Require<Text>(); }
    void FrameStep() override { text->color.a = PingPong(Time::Now() * blinkSpeed, 1.f); }

    Ref<Text> text;
};

/// Shows the rate of a single frame, once a second.
class FPS : public Component {
public:
    Routine UpdateFPS();

    Ref<Text> text;

private:
    void FrameStep() override;
    /// Hiding the counter ends a refresh that is under way.
    void DisableStep() override { _updating = false; }

    bool _updating = false;
};

/// Marks the text that names the wave.
class WaveIndicatorText : public Component {};

}  // namespace game
