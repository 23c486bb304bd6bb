/// A button of the run set-up, which shows its choice as soon as it is pointed at or selected.
#pragma once

#include "engine/ui/ui_handler.hpp"
#include "game/prelude.hpp"

namespace game {

class SetUpButton : public UiHandler {
public:
    void OnPointerEnter(const UiEvent&) override;
    /// A button that is selected stays lit when the pointer passes over it.
    void OnPointerExit(const UiEvent&) override;
    void OnSelect(const UiEvent& event) override;
    void OnDeselect(const UiEvent&) override;

    /// For the button's click. On a phone a tap only previews, and a button of its own confirms.
    void Next();

    float pressedScale = 0.9f;
    float normalScale = 1.f;
    float focusedScale = 1.1f;
    bool isSelected = false;

protected:
    virtual void SetIndicators(bool active) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void Preview() = 0;
    virtual void ConfirmStage() = 0;

    static void Swell(Object* object, float scale);

private:
    void Prepare() override;
    void DisableStep() override;
    void Highlight(bool active);
};

}  // namespace game
