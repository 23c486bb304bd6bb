/*
 * Answers where a rectangle lies on the screen and how opaque it is, and moves it there.
 * `ScreenRect`, `PaintedAlpha` and `MoveToScreenPoint` have the canvas lay itself out first, while
 * `LaidOutScreenRect` reads the stored result. Without a canvas above, the stored values are used
 * as they are.
 */
#include "engine/ui/ui_rect.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

void UiRect::Refresh() {
    if (Canvas* canvas = Host().GetInParent<Canvas>()) canvas->LayOut();
}

Rect UiRect::ScreenRect() {
    Refresh();
    return LaidOutScreenRect();
}

// The upright box around a turned rectangle: 100 by 20 turned a quarter has axes of (0, 100) and
// (-20, 0), which gives 20 by 100.
Rect UiRect::LaidOutScreenRect() const {
    const Vec2 across = toScreen.xAxis * localRect.Size().x;
    const Vec2 up = toScreen.yAxis * localRect.Size().y;
    return Rect::Around(toScreen.Point(localRect.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

float UiRect::PaintedAlpha() {
    Refresh();
    return inheritedAlpha;
}

Vec2 UiRect::WorldPoint() {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(ScreenRect().Center()) : Vec2{};
}

void UiRect::MoveToScreenPoint(Vec2 screen) {
    const UiRect* parent = Host().Parent() ? Host().Parent()->Get<UiRect>() : nullptr;
    if (!parent) return;
    Refresh();
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    // Takes the anchor's place in the parent from the wanted point. With a parent from -200 to 200
    // and an anchor at 0.4, the anchor lies at -40, so a point at 10 gives 50.
    anchoredPosition = parent->ScreenToLocal(screen) - (parent->localRect.min + parent->localRect.Size() * anchor);
}

UiRect& AddRect(Object& parent, Symbol name, const Placement& placement) {
    return parent.AddChild(name).Add<UiRect>(placement);
}

Tween TweenAnchoredPosition(UiRect& rect, Vec2 position, float duration) {
    const auto set = [](UiRect& target, Vec2 value) { target.anchoredPosition = value; };
    return Tween::To(rect, &UiRect::anchoredPosition, set, position, duration);
}

Tween TweenAlpha(UiRect& rect, float alpha, float duration) {
    const auto set = [](UiRect& target, float value) { target.alpha = value; };
    return Tween::To(rect, &UiRect::alpha, set, alpha, duration);
}

}  // namespace engine
