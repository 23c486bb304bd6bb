/*
 * Decides whether a press counts and which control a direction leads to. `OnPointerDown` stores
 * the verdict of `AcceptsPress`, and `OnPointerClick` submits if that press counted and the
 * control still accepts one. `Neighbour` scores the rectangles its canvas shows and takes the
 * least remote. Enabling notes the frame and forgets an old press; disabling gives up the
 * selection if this control holds it.
 */
#include "engine/ui/selectable.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"

namespace engine {
namespace {

/// What is painted this opaque looks whole.
constexpr float wholeAlpha = 0.99f;

/// How far `to` feels from `from` in a direction; infinite when it does not lie that way.
float Remoteness(const Rect& from, const Rect& to, Vec2 direction) {
    const Vec2 side = direction.Perpendicular();
    const auto halfAlong = [](const Rect& rect, Vec2 axis) { return std::abs(Dot(rect.Size(), axis)) / 2.f; };
    const float ahead = Dot(to.Center() - from.Center(), direction);
    const float aside = std::abs(Dot(to.Center() - from.Center(), side));
    // The centre must lie further ahead than the larger half extent. This also rules out the
    // rectangle itself, which is 0 ahead.
    if (ahead <= std::max(halfAlong(from, direction), halfAlong(to, direction))) return infinity;

    // What is in line wins over what is merely near; the centres only break ties.
    const float gapAhead = std::max(ahead - halfAlong(from, direction) - halfAlong(to, direction), 0.f);
    const float gapAside = std::max(aside - halfAlong(from, side) - halfAlong(to, side), 0.f);
    // Two 100 by 20 buttons, moving vertically: one 60 ahead scores 40 + 0 + 3 = 43, one 30 ahead
    // but 150 aside scores 10 + 200 + 9 = 219.
    return gapAhead + 4.f * gapAside + 0.05f * (ahead + aside);
}

}  // namespace

void Selectable::EnableStep() {
    appearedInFrame = Time::FrameCount();
    pressed = false;
}

void Selectable::DisableStep() {
    if (EventSystem::Selected() == &Host()) EventSystem::Select(nullptr);
}

bool Selectable::AcceptsPress() {
    if (!IsRunning() || !interactable || Host().IsDoomed() || appearedInFrame == Time::FrameCount()) return false;
    UiRect* rect = Host().Get<UiRect>();
    return !rect || rect->PaintedAlpha() >= wholeAlpha;
}

Selectable* Selectable::Neighbour(Vec2 direction) {
    Canvas* canvas = Host().GetInParent<Canvas>();
    if (!canvas) return nullptr;
    // Comes before any rectangle is read, because `LaidOutScreenRect` reports the last layout
    // without renewing it.
    const std::vector<UiRect*>& shown = canvas->LayOut();
    const Rect own = Host().Require<UiRect>().LaidOutScreenRect();

    Selectable* nearest = nullptr;
    float least = infinity;
    for (const UiRect* rect : shown) {
        Selectable* other = rect->Host().Get<Selectable>();
        if (!other || !other->CanBeReached()) continue;
        const float remoteness = Remoteness(own, rect->LaidOutScreenRect(), direction);
        if (remoteness < least) {
            least = remoteness;
            nearest = other;
        }
    }
    return nearest;
}

void Selectable::OnPointerDown(const UiEvent&) {
    pressed = AcceptsPress();
    if (pressed && navigable) EventSystem::Select(&Host());
}

void Selectable::OnPointerClick(const UiEvent&) {
    // The press is used up before `OnSubmit` runs. Asking again matters because the control may
    // have been disabled or faded since the pointer came down.
    if (std::exchange(pressed, false) && AcceptsPress()) OnSubmit();
}

void Toggle::SetOn(bool value) {
    // The new value is stored before the event, so a listener that calls `IsOn` already sees it.
    if (std::exchange(on, value) != value) onValueChanged.Raise(value);
}

}  // namespace engine
