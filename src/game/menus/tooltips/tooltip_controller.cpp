/*
 * Shows one shared tooltip element for all registered elements. An arriving pointer records the
 * element and starts a delay; if that element is still current afterwards, the paused placing task
 * is resumed and displays the tooltip. Leaving, detaching or disabling pauses the task again.
 */
#include "game/menus/tooltips/tooltip_controller.hpp"

#include "game/services/platform_checker.hpp"

namespace game {

void TooltipController::EnableStep() {
    // The tooltip is built once; enabling the component again keeps it.
    if (tooltip) return;
    root = Host().Require<Document>().Root();
    tooltip = root->Add(tooltipTemplate);
    tooltip->SetAbsolutePosition(0.f, 0.f);
    tooltip->pickingMode = PickingMode::Ignore;
    tooltip->Host().Require<UiRect>().keepOnScreen = true;
    tooltipLabel = tooltip->Query("tooltip-label");
    scheduled = root->Schedule([self = Ref(*this)] { self->Place(); }, 16);
    Hide();
}

void TooltipController::DisableStep() {
    // Makes a delay that is still running end without showing anything.
    currentTooltipElement = nullptr;
    Hide();
}

void TooltipController::RegisterTooltips(Element& rootElement) {
    const bool mobile = PlatformChecker::isMobileDevice();
    for (Element* element : rootElement.Descendants()) {
        // Elements without a text at this moment get no handlers, even if they receive one later.
        if (element->tooltip.empty()) continue;
        Event<Vec2>& arrives = mobile ? element->pointerDown : element->pointerEnter;
        Event<Vec2>& leaves = mobile ? element->pointerUp : element->pointerLeave;
        arrives.Subscribe(*this, [this, element](Vec2 pointer) { Begin(*element, pointer); });
        leaves.Subscribe(*this, [this, element](Vec2) { End(*element); });
        element->detached.Subscribe(*this, &TooltipController::Hide);
    }
}

void TooltipController::Begin(Element& element, Vec2 pointer) {
    // Follows the pointer sideways but hangs from the element's lower edge, so that the text does
    // not cover the element.
    tooltipPosition = {pointer.x, element.PanelBounds().max.y};
    currentTooltipElement = element;
    StartRoutine(ShowAfterDelay(element));
}

void TooltipController::End(const Element& element) {
    // When the next element was entered before this one was left, the newer one stays current and
    // its delay still counts.
    if (currentTooltipElement.Get() == &element) currentTooltipElement = nullptr;
    Hide();
}

Routine TooltipController::ShowAfterDelay(Ref<Element> element) {
    co_await RealSeconds(0.5f);
    if (!element || element.Get() != currentTooltipElement.Get() || !element->IsAttached()) co_return;
    tooltipLabel->SetText(element->tooltip);
    scheduled->Resume();
}

void TooltipController::Place() {
    const float besideFinger = PlatformChecker::isMobileDevice() ? 150.f : 0.f;
    tooltip->SetAbsolutePosition(tooltipPosition.x + besideFinger, tooltipPosition.y + 5.f);
    tooltip->SetDisplayed(true);
}

void TooltipController::Hide() {
    if (scheduled) scheduled->Pause();
    if (tooltip) tooltip->SetDisplayed(false);
}

}  // namespace game
