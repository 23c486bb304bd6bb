/// The tabs above the panels, and the two inputs that step through them.
#pragma once

#include "engine/input/input_action.hpp"
#include "engine/ui/selectable.hpp"
#include "game/prelude.hpp"

namespace game {

class CustomButton;

class TabButton : public UiHandler {
public:
    /// To be run by the click of the tab's button.
    void Activate();

    void OnPointerEnter(const UiEvent&) override { isHovered = true; }
    void OnPointerExit(const UiEvent&) override { isHovered = false; }

    Ref<Object> tabToActivate;
    std::vector<Ref<Object>> otherTabs;

private:
    void CreateStep() override;
    void LateStep() override;
    void DisableStep() override { isHovered = false; }

    Ref<CustomButton> button;
    bool isHovered = false;
};

class TabController : public Component {
public:
    void LeftAction(const InputContext&) { Turn(-1); }
    void RightAction(const InputContext&) { Turn(1); }

    std::vector<Ref<Button>> tabButton;
    Ref<InputAction> leftAction, rightAction;

private:
    void EnableStep() override;
    void DisableStep() override;

    void Turn(int direction);

    /// Follows only the two inputs, not clicks on the tabs.
    int currentTab = 0;
};

}  // namespace game
