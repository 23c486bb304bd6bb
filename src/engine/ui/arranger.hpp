/// One pass of layout over a canvas. Widths are settled before heights, because a text's height depends on its width.
#pragma once

#include "engine/ui/ui_rect.hpp"

namespace engine {

class Arranger {
public:
    /// Every rectangle that gets a place is appended to `backToFront`.
    explicit Arranger(std::vector<UiRect*>& backToFront) : backToFront(backToFront) {}

    /// Places everything below a root that has its own place already.
    void Arrange(UiRect& root);

private:
    /// A child's room in a layout: the top left corner counts right and down from that of the content.
    struct Slot {
        UiRect* rect;
        Vec2 corner;
        Vec2 size;
    };

    static float NaturalWidth(UiRect& rect);
    static float NaturalHeight(UiRect& rect, float width);
    static std::vector<Slot> Slots(const UiRect& parent, float innerWidth);
    static Vec2 Extent(const std::vector<Slot>& slots);
    static void ShareOut(std::vector<Slot>& slots, float Vec2::*axis, float room, float spacing);

    static void PlaceByLayout(const UiRect& parent);
    static void PlaceByAnchors(UiRect& rect, const UiRect& parent);
    static void Place(UiRect& rect, const UiRect& parent, Vec2 pivotInParent, Vec2 size);

    void Descend(UiRect& rect);

    std::vector<UiRect*>& backToFront;
    std::vector<UiRect*> raised;
};

}  // namespace engine
