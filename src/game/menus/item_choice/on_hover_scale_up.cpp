/*
 * Pointer and selection share one highlight, which tweens the scale with a slight overshoot and
 * switches the frame at once.
 */
#include "game/menus/item_choice/on_hover_scale_up.hpp"

#include "game/widgets/ui_element_selector.hpp"

namespace game {

void OnHoverScaleUp::CreateStep() {
    rectTransform = Host().Require<UiRect>();
    rahmen = Host().Find("ItemImage/Rahmen");
    // A card without this child still scales.
    if (rahmen) rahmen->SetActive(false);
}

void OnHoverScaleUp::OnSelect(const UiEvent& event) {
    // On touch, a selection alone does not enlarge the card.
    if (!UiElementSelector::currentControlSchemeIsTouch()) OnPointerEnter(event);
}

void OnHoverScaleUp::Highlight(bool framed, float targetScale, float seconds) {
    TweenScale(rectTransform->Host(), Vec2::All(targetScale), seconds)
        .WithEase(Ease::OutBack)
        .InRealTime()
        .Play(Host());
    if (rahmen) rahmen->SetActive(framed);
}

}  // namespace game
