/// Lets a card grow and shows its frame while it is pointed at or selected.
#pragma once

#include "engine/ui/ui_handler.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/prelude.hpp"

namespace game {

class OnHoverScaleUp : public UiHandler {
public:
    void OnPointerEnter(const UiEvent&) override { Highlight(true, scale, 0.5f); }
    void OnPointerExit(const UiEvent&) override { Highlight(false, 1.f, duration); }
    void OnSelect(const UiEvent& event) override;
    void OnDeselect(const UiEvent& event) override { OnPointerExit(event); }

    float scale = 1.1f;
    /// Of shrinking back; growing always takes half a second.
    float duration = 0.5f;

private:
    void CreateStep() override;

    void Highlight(bool framed, float targetScale, float seconds);

    Ref<Object> rahmen;
    Ref<UiRect> rectTransform;
};

}  // namespace game
