/// A tooltip for the elements of a document that carry a tooltip text. It appears below the element after half a
/// second of hovering, or of holding on a phone.
#pragma once

#include "engine/ui/document.hpp"
#include "game/prelude.hpp"

namespace game {

class TooltipController : public Component {
public:
    void RegisterTooltips(Element& rootElement);

    /// Holds a label named "tooltip-label".
    Template tooltipTemplate;

private:
    void EnableStep() override;
    void DisableStep() override;

    void Begin(Element& element, Vec2 pointer);
    void End(const Element& element);
    Routine ShowAfterDelay(Ref<Element> element);
    void Place();
    void Hide();

    Ref<Element> currentTooltipElement;
    Ref<Element> root;
    Ref<ScheduledTask> scheduled;
    Ref<Element> tooltip, tooltipLabel;
    /// In panel coordinates, where the pointer arrived.
    Vec2 tooltipPosition;
};

}  // namespace game
