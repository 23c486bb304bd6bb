/*
 * Runs one timer through three phases, growing, rising and fading, and destroys the object at the
 * end.
 */
#include "game/actors/floating_dust_text.hpp"

namespace game {

void FloatingDustText::Prepare() {
    text = Host().Require<WorldText>();
    startScale = Host().LocalScale();
}

void FloatingDustText::FrameStep() {
    timer += Time::Delta();

    if (timer < growDuration) {
        Host().SetLocalScale(Vec2::All(Lerp(startScale.x, maxScale, SmoothStep(timer / growDuration))));
    } else if (timer < growDuration + floatDuration) {
        Host().SetPosition(Host().Position() + Vec2{0.f, floatSpeed * Time::Delta()});
    } else {
        // With the default durations, a timer of 1.5 gives (1.5 - 0.5 - 0.5) / 1 = 0.5, so the
        // text is half transparent.
        const float faded = (timer - growDuration - floatDuration) / fadeDuration;
        text->color.a = 1.f - Clamp01(faded);
        if (faded >= 1.f) Destroy(Host());
    }
}

}  // namespace game
