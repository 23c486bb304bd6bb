/// Slides a rectangle into place when its screen first shows.
#pragma once

#include "engine/ui/ui_rect.hpp"
#include "game/prelude.hpp"

namespace game {

class SlideInUI : public Component {
public:
    /// In real time, so it also works in a pause.
    static void Slide(Vec2 startPosition, Vec2 endPosition, UiRect& rectTransform, float duration) {
        rectTransform.anchoredPosition = startPosition;
        TweenAnchoredPosition(rectTransform, endPosition, duration)
            .WithEase(Ease::OutCubic)
            .InRealTime()
            .Play(rectTransform.Host());
    }

    Ref<UiRect> uiElement;
    Vec2 hiddenPosition{-1000.f, 0.f};
    Vec2 targetPosition;
    float duration = 0.5f;

private:
    void Prepare() override { Slide(hiddenPosition, targetPosition, *uiElement, duration); }
};

}  // namespace game
