/*
 * Gives a menu button one lit state, reached by pointer or by selection, and leaves it again on
 * exit, deselection or disabling. Highlight sets the flag, the indicators and the label's size
 * together.
 */
#include "game/widgets/custom_button.hpp"

#include "game/services/audio_manager.hpp"
#include "game/services/platform_checker.hpp"
#include "game/widgets/ui_element_selector.hpp"

namespace game {

void CustomButton::Prepare() {
    SetIndicators(false);
    SetTextScale(normalScale);
    // Away from mobile devices a press brings the label back to its normal size instead of
    // shrinking it further.
    if (!PlatformChecker::isMobileDevice()) pressedScale = normalScale;
}

// A hidden button does not hear the pointer leave, and would come back lit.
void CustomButton::DisableStep() {
    if (isSelected && !Scene::IsUnloading()) Highlight(false);
}

void CustomButton::OnPointerEnter(const UiEvent&) {
    AudioManager::Instance->Play(Sound::OnHover);
    Highlight(true);
}

void CustomButton::OnSelect(const UiEvent& event) {
    if (!UiElementSelector::currentControlSchemeIsTouch()) OnPointerEnter(event);
}

void CustomButton::PlaySound() { AudioManager::Instance->Play(Sound::OnClick); }

void CustomButton::SetIndicators(bool active) {
    if (indicator1) indicator1->SetActive(active);
    if (indicator2) indicator2->SetActive(active);
}

void CustomButton::Highlight(bool active) {
    isSelected = active;
    SetIndicators(active);
    SetTextScale(active ? focusedScale : normalScale);
}

void CustomButton::SetTextScale(float scale) {
    if (!label) return;
    // Real time keeps the label moving in menus that stop the game's time.
    TweenScale(label->Host(), Vec2::All(scale), 0.2f).WithEase(Ease::OutBack).InRealTime().Play(label->Host());
}

}  // namespace game
