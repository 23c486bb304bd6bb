#include "engine/ui/event_system.hpp"

#include <stdexcept>

#include "engine/input/input.hpp"
#include "engine/input/ui_actions.hpp"
#include "engine/render/overlay.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {
namespace {

constexpr float deadZone = 0.5f;
constexpr double repeatDelay = 0.4;
constexpr double repeatInterval = 0.12;

EventSystem* instance = nullptr;

EventSystem& Current() {
    if (!instance) throw std::logic_error("The interface is used while no App exists");
    return *instance;
}

Vec2 NearestAxis(Vec2 push) {
    if (push.Length() < deadZone) return {};
    return std::abs(push.x) > std::abs(push.y) ? Vec2{std::copysign(1.f, push.x), 0.f}
                                               : Vec2{0.f, std::copysign(1.f, push.y)};
}

Selectable* ReachableOn(const Object* object) {
    Selectable* control = object ? object->Get<Selectable>() : nullptr;
    return control && control->CanBeReached() ? control : nullptr;
}

/// `preferred` if it is on the frontmost canvas that has controls, or else the first of those, but only on the canvas
/// that was visited last. A screen that neither the selection nor the pointer has been on yet selects its own first
/// control, which need not be the first.
Selectable* FrontmostControl(Selectable* preferred, const Canvas* visited) {
    const std::vector<Canvas*> shown = Canvas::Shown();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        std::vector<Selectable*> controls = (*canvas)->Host().GetAllInChildren<Selectable>();
        std::erase_if(controls, [](const Selectable* control) { return !control->CanBeReached(); });
        if (controls.empty()) continue;
        if (std::ranges::count(controls, preferred)) return preferred;
        return *canvas == visited ? controls.front() : nullptr;
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    instance = this;
    Input::Action(UiAction::navigate).started.Subscribe(*this, [this](const InputContext& push) {
        tapped = push.value;
    });
    Input::Action(UiAction::steer).started.Subscribe(*this, [this](const InputContext& push) {
        if (!steering.HoldsBack()) tapped = push.value;
        steering.NoteUse();
    });
    Overlay::OnPaint().Subscribe(*this, [](Overlay& overlay) {
        for (Canvas* canvas : Canvas::Shown()) canvas->Paint(overlay);
    });
}

EventSystem::~EventSystem() { instance = nullptr; }

Object* EventSystem::Selected() { return Current().selected; }

void EventSystem::Select(Object* object) {
    EventSystem& self = Current();
    if (object == self.selected) return;

    const Ref<Object> next = object;
    if (Object* previous = std::exchange(self.selected, next)) {
        previous->Notify<UiHandler>([](UiHandler& handler) { handler.OnDeselect({}); });
    }
    if (next && ReachableOn(self.pointers.MouseTarget())) self.pointers.LeaveAllBut(next);
    // A handler may have selected something else in the meantime.
    if (!next || self.selected.Get() != next.Get()) return;
    self.Visit(next->Get<Selectable>());
    next->Notify<UiHandler>([](UiHandler& handler) { handler.OnSelect({}); });
}

Object* EventSystem::PanelHolder() { return FindObject(panelHolderName); }

void EventSystem::BeginFrame() {
    HoldBackWhenPlayStops();
    RoutePointers();
    pointers.RefreshHover();
    Navigate();
    Submit();
}

void EventSystem::BeginScene() {
    pointers.Reset();
    steering.Begin();
}

void EventSystem::HoldBackWhenPlayStops() {
    const bool stopped = Time::Scale() <= 0.f;
    if (std::exchange(playing, !stopped) && stopped) {
        steering.Begin();
        pointerPresses.Begin();
    }
    // The sticks on the screen must answer the thumb at once.
    if (!stopped) pointerPresses.End();
}

void EventSystem::RoutePointers() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.phase == PointerPhase::Down) {
            const bool heldBack = pointerPresses.HoldsBack();
            pointerPresses.NoteUse();
            if (heldBack) continue;
        }
        pointers.Route(event);
        // A click may have opened a screen, which the next event must not find half ready.
        World::Get().PrepareNewcomers();
        if (event.pointer == PointerEvent::mouse && event.phase == PointerPhase::Move) FollowMouse();
    }
}

void EventSystem::FollowMouse() {
    Selectable* hovered = ReachableOn(pointers.MouseTarget());
    if (!hovered || pointers.MouseIsPressing()) return;
    if (selected != &hovered->Host()) Select(nullptr);
    Visit(hovered);
}

void EventSystem::Visit(Selectable* control) {
    lastVisited = control;
    lastVisitedCanvas = control ? control->Host().GetInParent<Canvas>() : nullptr;
}

void EventSystem::Navigate() {
    const InputAction& navigate = Input::Action(UiAction::navigate);
    const InputAction& steer = Input::Action(UiAction::steer);
    const bool steers = !steering.HoldsBack();
    if (steer.AnyControlHeld(Input::Devices(), deadZone)) steering.NoteUse();
    const InputAction* held = navigate.IsPressed() ? &navigate : steers && steer.IsPressed() ? &steer : nullptr;
    const Vec2 direction = NearestAxis(held ? held->Value() : tapped);
    tapped = {};
    const bool fresh = std::exchange(heldDirection, direction) != direction;
    if (direction == Vec2{} || (!fresh && !Time::HasReachedReal(nextRepeat))) return;

    // A direction that was already held when a menu opened was meant for the fight, and does not repeat.
    Selectable* control = fresh ? TakeFocus() : ReachableOn(selected);
    nextRepeat = control ? Time::PreciseRealNow() + (fresh ? repeatDelay : repeatInterval) : infinity;
    if (!control || control->OnMove(direction)) return;
    if (Selectable* next = control->Neighbour(direction)) Select(&next->Host());
}

void EventSystem::Submit() {
    if (!Input::Action(UiAction::submit).StartedThisFrame()) return;
    Selectable* control = TakeFocus();
    if (control && control->AcceptsPress()) control->OnSubmit();
}

Selectable* EventSystem::TakeFocus() {
    const Ref<Object> hovered = pointers.MouseTarget();
    if (Selectable* control = ReachableOn(selected)) {
        // Leaving the selected control would put out its light.
        pointers.RestMouse(selected);
        return control;
    }

    const Ref<Selectable> found = FrontmostControl(lastVisited, lastVisitedCanvas);
    if (!found) return nullptr;
    pointers.RestMouse(nullptr);
    Select(&found->Host());
    return found && hovered == &found->Host() ? found.Get() : nullptr;
}

}  // namespace engine
