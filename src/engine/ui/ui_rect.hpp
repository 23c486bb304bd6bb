/// The rectangle that every object below a canvas has; add it first. Change its fields freely: places are worked out
/// when somebody draws, points or asks. The object's local scale and rotation apply, its position does not.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/rect.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/tween.hpp"
#include "engine/ui/placement.hpp"

namespace engine {

class Graphic;

class UiRect : public Component, public Placement {
public:
    /// Ties the rectangle to something in the world instead of to its anchors.
    struct WorldPin {
        Ref<Object> target;
        Vec2 offset;
        /// In world units, added to the rectangle's own size.
        Vec2 size;
    };

    explicit UiRect(const Placement& placement = Fill()) : Placement(placement) {}

    /// In pixels, around the rectangle as it is scaled and turned. While it is hidden: where it last was.
    Rect ScreenRect();
    /// How opaque it is painted, with the fading of everything above it.
    float PaintedAlpha();
    /// What the main camera sees under the rectangle's centre.
    Vec2 WorldPoint();
    /// Sets `anchoredPosition` so that the pivot lies on that pixel.
    void MoveToScreenPoint(Vec2 screen);

    // As of the last layout, which is fresh inside a pointer notification and while painting.

    /// Around the pivot.
    const Rect& LocalRect() const { return localRect; }
    const Affine& ToScreen() const { return toScreen; }
    Vec2 ScreenToLocal(Vec2 screen) const { return toScreen.Inverse().Point(screen); }
    Rect LaidOutScreenRect() const;

    Layout layout;
    /// Take the size of the content (a text, or the children of a layout) in place of `size`.
    bool fitWidth = false;
    bool fitHeight = false;
    /// The limit of `fitWidth`, beyond which a text wraps.
    float maxWidth = infinity;
    /// This child's share of the room that is left in its parent's row or column.
    float grow = 0.f;
    /// Keeps its anchors, although the parent has a layout.
    bool ignoreLayout = false;
    std::optional<WorldPin> pin;

    /// Fades the rectangle with all that is below it.
    float alpha = 1.f;
    /// Painted after the rest of the canvas.
    bool drawOnTop = false;
    /// Pushed back when it would stick out of the screen.
    bool keepOnScreen = false;
    /// Hides what lies behind from the pointer, as a rectangle with a `UiHandler` does anyway.
    bool blocksPointer = false;

private:
    friend class Arranger;
    friend class Canvas;
    friend class Graphic;

    void Refresh();

    std::vector<Graphic*> graphics;
    Rect localRect;
    Affine toScreen;
    float inheritedAlpha = 1.f;
};

/// A new last child with a rectangle.
UiRect& AddRect(Object& parent, Symbol name, const Placement& placement = Placement::Fill());

Tween TweenAnchoredPosition(UiRect& rect, Vec2 position, float duration);
Tween TweenAlpha(UiRect& rect, float alpha, float duration);

}  // namespace engine
