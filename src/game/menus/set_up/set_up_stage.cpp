/*
 * Gives the stages of the run set-up their back input, camera zoom and screen fade. The back input
 * is heard only between enabling and disabling, and calls the BackAction of the actual stage. Zoom
 * and fade run over several frames and report their end through a completion, on which the stages
 * hang their next step.
 */
#include "game/menus/set_up/set_up_stage.hpp"

#include "game/services/audio_manager.hpp"

namespace game {

// A stage that overrides this must still call it, or back is not heard.
void SetUpStage::EnableStep() {
    backAction->performed.Subscribe(*this, [this](const InputContext&) { BackAction(); });
}

void SetUpStage::DisableStep() { backAction->performed.Unsubscribe(*this); }

void SetUpStage::StartZoom(const Framing& framing, Completion onComplete) {
    constexpr float zoomSeconds = 0.5f;
    // Two zooms at once would both write to the camera. The completion of a zoom stopped midway is
    // not called.
    zoom.Stop();
    zoom =
        StartRoutine(ZoomCamera(framing.size, zoomSeconds, framing.offset.y, framing.offset.x, std::move(onComplete)));
}

Routine SetUpStage::ZoomCamera(float targetSize, float duration, float targetOffsetY, float targetOffsetX,
                               Completion onComplete) {
    // Starts from wherever the camera is now, so a zoom that replaces another goes on without a
    // jump.
    const Framing start{virtualCamera->orthographicSize, virtualCamera->targetOffset};
    for (float elapsed = 0.f; elapsed < duration;) {
        elapsed += Time::Delta();
        // Clamped so that the last step lands exactly on the target: 0.5 seconds in frames of 0.2
        // give 0.4, 0.8 and then 1 instead of 1.2. The completion follows one frame later.
        const float t = Clamp01(elapsed / duration);
        virtualCamera->orthographicSize = Lerp(start.size, targetSize, t);
        virtualCamera->targetOffset = Lerp(start.offset, Vec2{targetOffsetX, targetOffsetY}, t);
        co_await NextFrame();
    }
    if (onComplete) onComplete();
}

Routine SetUpStage::Fade(float from, float to, Completion onComplete) {
    // With a duration of zero the loop is skipped: the alpha stays untouched, but the completion
    // still runs.
    for (float elapsed = 0.f; elapsed < fadeDuration;) {
        elapsed += Time::Delta();
        fadeImage->color.a = Lerp(from, to, Clamp01(elapsed / fadeDuration));
        co_await NextFrame();
    }
    if (onComplete) onComplete();
}

void ChoiceStage::ActivateObjects(bool forward) {
    SetAllActive(objectsToDeactivate, !forward);
    SetAllActive(objectsToActivate, forward);
}

void ChoiceStage::Confirm() {
    AudioManager::Instance->Play(Sound::OnCharacterSelection);
    ActivateObjects(true);
}

}  // namespace game
