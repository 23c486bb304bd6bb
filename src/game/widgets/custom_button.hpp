/// The feel of every ordinary menu button: indicators, a label that swells, and the hover and click sounds.
#pragma once

#include "engine/ui/text.hpp"
#include "engine/ui/ui_handler.hpp"
#include "game/prelude.hpp"

namespace game {

class CustomButton : public UiHandler {
public:
    void OnPointerEnter(const UiEvent&) override;
    void OnPointerExit(const UiEvent&) override { Highlight(false); }
    void OnSelect(const UiEvent& event) override;
    void OnDeselect(const UiEvent&) override { Highlight(false); }
    void OnPointerDown(const UiEvent&) override { SetTextScale(pressedScale); }
    void OnPointerUp(const UiEvent&) override { SetTextScale(isSelected ? focusedScale : normalScale); }

    /// For the button's click.
    void PlaySound();
    void SetIndicators(bool active);
    void Highlight(bool active);

    /// These three may be empty. The label may also be an icon.
    Ref<Object> indicator1;
    Ref<Object> indicator2;
    Ref<Graphic> label;
    float pressedScale = 0.95f;
    float normalScale = 1.f;
    float focusedScale = 1.1f;
    bool isSelected = false;

private:
    void Prepare() override;
    void DisableStep() override;
    void SetTextScale(float scale);
};

}  // namespace game
