/*
 * Lays out a tree of rectangles from the root down and records the painting order on the way. Each
 * rectangle is placed before its children, because they build on its rectangle, transform and
 * alpha. Children in a layout get slots, which are measured from their natural sizes; the others
 * follow their anchors or a pinned object in the world. Both ways end in `Place`, which writes the
 * results into the rectangle.
 */
#include "engine/ui/arranger.hpp"

#include "engine/os/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {
namespace {

using Kind = Layout::Kind;

constexpr float screenMargin = 12.f;

// Null also for a doomed child, which still exists until the end of the frame but must no longer
// take up room. Its descendants are left out with it.
UiRect* ShownRect(const Object& child) {
    return child.ActiveSelf() && !child.IsDoomed() ? child.Get<UiRect>() : nullptr;
}

bool TakesSlot(const UiRect& child, const UiRect& parent) {
    return parent.layout.kind != Kind::None && !child.ignoreLayout;
}

/// How far to move a span so that it lies between 0 and `length`.
float PushInside(float low, float high, float length) { return std::max(-low, std::min(length - high, 0.f)); }

}  // namespace

void Arranger::Arrange(UiRect& root) {
    Descend(root);
    // Raised rectangles were placed with their siblings; only their descent waits, which puts them
    // in front of all the rest. Descending may raise more and make the vector reallocate, hence
    // the index.
    for (std::size_t i = 0; i < raised.size(); ++i) Descend(*raised[i]);
}

void Arranger::Descend(UiRect& rect) {
    backToFront.push_back(&rect);
    // Gives every child with a slot its place before the loop below descends into it.
    if (rect.layout.kind != Kind::None) PlaceByLayout(rect);

    for (const Object& object : rect.Host().Children()) {
        UiRect* child = ShownRect(object);
        if (!child) continue;
        if (!TakesSlot(*child, rect)) PlaceByAnchors(*child, rect);
        child->drawOnTop ? raised.push_back(child) : Descend(*child);
    }
}

float Arranger::NaturalWidth(UiRect& rect) {
    if (!rect.fitWidth) return std::max(rect.size.x, 0.f);

    float width = 0.f;
    // Measured without a bound, since the width that would limit the children is the one being
    // sought.
    if (rect.layout.kind != Kind::None) width = Extent(Slots(rect, infinity)).x + rect.layout.padding.Total().x;
    for (Graphic* graphic : rect.graphics) width = std::max(width, graphic->PreferredWidth());
    return std::min(width, rect.maxWidth);
}

float Arranger::NaturalHeight(UiRect& rect, float width) {
    if (!rect.fitHeight) return std::max(rect.size.y, 0.f);

    const Vec2 padding = rect.layout.padding.Total();
    // The width has to be final here: it decides how many columns a grid has and how high the
    // texts become.
    float height = rect.layout.kind != Kind::None ? Extent(Slots(rect, width - padding.x)).y + padding.y : 0.f;
    for (Graphic* graphic : rect.graphics) height = std::max(height, graphic->PreferredHeight(width));
    return height;
}

// With an infinite width, every child gets its natural one.
std::vector<Arranger::Slot> Arranger::Slots(const UiRect& parent, float innerWidth) {
    const Layout& layout = parent.layout;
    const bool bounded = innerWidth != infinity;

    std::vector<Slot> slots;
    for (const Object& object : parent.Host().Children()) {
        UiRect* child = ShownRect(object);
        if (child && TakesSlot(*child, parent)) slots.push_back({child, {}, {NaturalWidth(*child), 0.f}});
    }

    if (layout.kind == Kind::Grid) {
        const Vec2 pitch = layout.cellSize + Vec2::All(layout.spacing);
        // The last column needs no gap after it, so one spacing is added to the room. With cells
        // of 100, a spacing of 10 and a width of 320, 330 / 110 gives 3 columns. The small extra
        // keeps rounding from losing a column that fits exactly.
        const int columns = std::max(FloorToInt((innerWidth + layout.spacing) / pitch.x + 0.001f), 1);
        for (int index = 0; Slot & slot : slots) {
            slot.corner = pitch * Vec2{static_cast<float>(index % columns), static_cast<float>(index / columns)};
            slot.size = layout.cellSize;
            ++index;
        }
        return slots;
    }

    // A row shares out its width before any height is asked for. Without a bound the room is 0, so
    // nothing grows.
    if (layout.kind == Kind::Row) ShareOut(slots, &Vec2::x, bounded ? innerWidth : 0.f, layout.spacing);
    for (Slot& slot : slots) {
        const bool narrowed = slot.rect->fitWidth && slot.size.x > innerWidth;
        // Without stretching, a column narrows only children that fit their own content; one with
        // a set width may stick out.
        if (layout.kind == Kind::Column && bounded && (layout.stretch || narrowed)) slot.size.x = innerWidth;
        slot.size.y = NaturalHeight(*slot.rect, slot.size.x);
    }
    // No room to share yet: this only stacks the children, so that their natural extent can be
    // measured. `PlaceByLayout` repeats it with the real height.
    if (layout.kind == Kind::Column) ShareOut(slots, &Vec2::y, 0.f, layout.spacing);
    return slots;
}

// Lines the slots up along one axis, and gives what is left of `room` to those that grow.
void Arranger::ShareOut(std::vector<Slot>& slots, float Vec2::*axis, float room, float spacing) {
    // The loop takes off one gap per slot, one more than there are, so one is added first. With a
    // room of 300, a spacing of 10 and sizes of 100 and 80, 110 is left. If only the first grows,
    // it becomes 210 and the second runs from 220 to 300.
    float spare = room + spacing;
    float shares = 0.f;
    for (const Slot& slot : slots) {
        spare -= slot.size.*axis + spacing;
        shares += slot.rect->grow;
    }

    float cursor = 0.f;
    for (Slot& slot : slots) {
        // Slots are never shrunk: when room is lacking they keep their sizes and run over the end.
        if (spare > 0.f && shares > 0.f) slot.size.*axis += spare * slot.rect->grow / shares;
        slot.corner.*axis = cursor;
        cursor += slot.size.*axis + spacing;
    }
}

Vec2 Arranger::Extent(const std::vector<Slot>& slots) {
    Vec2 extent;
    for (const Slot& slot : slots) {
        extent = {std::max(extent.x, slot.corner.x + slot.size.x), std::max(extent.y, slot.corner.y + slot.size.y)};
    }
    return extent;
}

void Arranger::PlaceByLayout(const UiRect& parent) {
    const Layout& layout = parent.layout;
    const Vec2 inner = parent.localRect.Size() - layout.padding.Total();
    const Vec2 topLeft{parent.localRect.min.x + layout.padding.left, parent.localRect.max.y - layout.padding.top};

    std::vector<Slot> slots = Slots(parent, inner.x);
    if (layout.kind == Kind::Column) ShareOut(slots, &Vec2::y, inner.y, layout.spacing);
    const Vec2 extent = Extent(slots);

    for (auto [rect, corner, size] : slots) {
        if (layout.kind == Kind::Row && layout.stretch) size.y = inner.y;
        // Along the layout the children are aligned as one block, across it each on its own.
        const Vec2 block{layout.kind == Kind::Column ? size.x : extent.x, layout.kind == Kind::Row ? size.y : extent.y};
        // Slots count downwards but `align.y` is 1 at the top, so it is turned round. A block of
        // 50 in a height of 200 moves down by 0 for 1 and by 150 for 0.
        corner += (inner - block) * Vec2{layout.align.x, 1.f - layout.align.y};

        const Vec2 bottomLeft = topLeft + Vec2{corner.x, -corner.y - size.y};
        Place(*rect, parent, bottomLeft + size * rect->pivot, size);
    }
}

void Arranger::PlaceByAnchors(UiRect& rect, const UiRect& parent) {
    const Vec2 room = parent.localRect.Size();
    const Vec2 span = (rect.anchorMax - rect.anchorMin) * room;
    Vec2 pivot = parent.localRect.min + room * rect.anchorMin + span * rect.pivot;
    // `size` is added to the span between the anchors. With a room of 400, anchors at 0 and 1 and
    // a size of -20, the width is 380.
    Vec2 size = span + rect.size;
    if (rect.fitWidth) size.x = NaturalWidth(rect);
    if (rect.fitHeight) size.y = NaturalHeight(rect, size.x);

    // With no target or no main camera, the place found from the anchors stands.
    const Camera* camera = rect.pin && rect.pin->target ? Camera::Main() : nullptr;
    if (camera) {
        const auto toParent = [&](Vec2 world) { return parent.ScreenToLocal(camera->WorldToScreen(world)); };
        const Vec2 point = rect.pin->target->DrawnPosition() + rect.pin->offset - camera->drawnOffset;
        pivot = toParent(point);
        size += toParent(point + rect.pin->size) - pivot;
    }
    Place(rect, parent, pivot, size);
}

void Arranger::Place(UiRect& rect, const UiRect& parent, Vec2 pivotInParent, Vec2 size) {
    const Object& object = rect.Host();
    // The pivot is the origin of the local rectangle: a width of 100 with a pivot of 0.25 runs
    // from -25 to 75.
    rect.localRect = {-size * rect.pivot, size - size * rect.pivot};
    rect.toScreen = parent.toScreen *
                    Affine::From(pivotInParent + rect.anchoredPosition, object.LocalRotation(), object.LocalScale());
    rect.inheritedAlpha = parent.inheritedAlpha * rect.alpha;

    // Done before the children are placed, so they move along. A rectangle too large for the
    // screen is held at its low edge, since `PushInside` lets that side win.
    if (rect.keepOnScreen) {
        const Rect bounds = rect.LaidOutScreenRect().Grown(screenMargin * Canvas::Scale());
        rect.toScreen.origin += {PushInside(bounds.min.x, bounds.max.x, Screen::Size().x),
                                 PushInside(bounds.min.y, bounds.max.y, Screen::Size().y)};
    }
}

}  // namespace engine
