/*
 * Sets the main fill at once, then lets the trailing fill catch up after a fade and a pause.
 */
#include "game/actors/bar.hpp"

namespace game {

void Bar::CreateStep() {
    if (const Object* label = Host().Child("Text")) text = label->Get<Text>();
}

void Bar::ChangeFill(float value, float maxValue) {
    // A maximum of zero or less counts as empty, which also avoids the division.
    const float share = maxValue > 0.f ? Clamp01(value / maxValue) : 0.f;
    if (fillImage) fillImage->SetFillAmount(share);
    if (text) text->text = GroupedNumberText(value);
    // The number and the main fill are already up to date here; the trail stays as it was.
    if (maxValue <= 0.f || !trailingFillImage) return;

    constexpr float fadeTime = 0.25f;
    (fillImage ? TweenAlpha(*fillImage, share, fadeTime) : Tween::Pause(fadeTime))
        .Then(Tween::Pause(trailDelay))
        .Then(TweenFill(*trailingFillImage, share, 0.3f))
        .WithEase(Ease::InOutSine)
        .Play(trailingFillImage->Host());
}

}  // namespace game
