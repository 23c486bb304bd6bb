/*
 * Lights a set-up button and previews its choice, whether the pointer or the selection arrives.
 * isSelected records only the selection, which lets the light outlast the pointer; derived classes
 * supply the look, the preview and the confirmation.
 */
#include "game/widgets/set_up_button.hpp"

#include "engine/scene/tween.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/platform_checker.hpp"

namespace game {

void SetUpButton::Prepare() {
    Highlight(false);
    if (!PlatformChecker::isMobileDevice()) pressedScale = normalScale;
}

// A hidden button hears neither the pointer nor the selection leave, and would come back lit.
void SetUpButton::DisableStep() {
    // Going through OnDeselect clears the selection flag too, or a later pointer exit would leave
    // the button lit.
    if (!Scene::IsUnloading()) OnDeselect({});
}

void SetUpButton::OnPointerEnter(const UiEvent&) {
    AudioManager::Instance->Play(Sound::OnHover);
    Highlight(true);
    Preview();
}

void SetUpButton::OnPointerExit(const UiEvent&) {
    if (!isSelected) Highlight(false);
}

void SetUpButton::OnSelect(const UiEvent& event) {
    isSelected = true;
    OnPointerEnter(event);
}

void SetUpButton::OnDeselect(const UiEvent&) {
    isSelected = false;
    Highlight(false);
}

void SetUpButton::Next() {
    if (!PlatformChecker::isMobileDevice()) ConfirmStage();
}

void SetUpButton::Highlight(bool active) {
    SetIndicators(active);
    SetScale(active ? focusedScale : normalScale);
}

void SetUpButton::Swell(Object* object, float scale) {
    // A missing object is passed over, so callers can hand in optional parts unchecked.
    if (object) TweenScale(*object, Vec2::All(scale), 0.2f).WithEase(Ease::OutBack).Play(*object);
}

}  // namespace game
