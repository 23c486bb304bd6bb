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

/// `preferred` if it is on the frontmost canvas that has controls, or else the first of those.
Selectable* FrontmostControl(Selectable* preferred) {
    const std::vector<Canvas*> shown = Canvas::Shown();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        std::vector<Selectable*> controls = (*canvas)->Host().GetAllInChildren<Selectable>();
        std::erase_if(controls, [](const Selectable* control) { return !control->CanBeReached(); });
        if (!controls.empty()) return std::ranges::count(controls, preferred) ? preferred : controls.front();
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
        if (!steeringHeldBack) tapped = push.value;
    });
    Overlay::OnPaint().Subscribe(*this, [](Overlay& overlay) {
        for (Canvas* canvas : Canvas::Shown()) canvas->Paint(overlay);
    });
}

EventSystem::~EventSystem() { instance = nullptr; }

Object* EventSystem::Selected() { return Current().selected; }

void EventSystem::HoldBackSteering() { Current().steeringHeldBack = true; }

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
    self.lastVisited = next->Get<Selectable>();
    next->Notify<UiHandler>([](UiHandler& handler) { handler.OnSelect({}); });
}

Object* EventSystem::PanelHolder() { return FindObject(panelHolderName); }

void EventSystem::BeginFrame() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        pointers.Route(event);
        // A click may have opened a screen, which the next event must not find half ready.
        World::Get().PrepareNewcomers();
        if (event.pointer == PointerEvent::mouse && event.phase == PointerPhase::Move) FollowMouse();
    }
    pointers.RefreshHover();
    Navigate();
    Submit();
}

void EventSystem::BeginScene() { pointers.Reset(); }

void EventSystem::FollowMouse() {
    Selectable* hovered = ReachableOn(pointers.MouseTarget());
    if (!hovered || pointers.MouseIsPressing()) return;
    if (selected != &hovered->Host()) Select(nullptr);
    lastVisited = hovered;
}

void EventSystem::Navigate() {
    const InputAction& navigate = Input::Action(UiAction::navigate);
    const InputAction& steer = Input::Action(UiAction::steer);
    if (!steer.AnyControlHeld(Input::Devices(), deadZone)) steeringHeldBack = false;
    const InputAction* held = navigate.IsPressed()                     ? &navigate
                              : !steeringHeldBack && steer.IsPressed() ? &steer
                                                                       : nullptr;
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

    const Ref<Selectable> found = FrontmostControl(lastVisited);
    if (!found) return nullptr;
    pointers.RestMouse(nullptr);
    Select(&found->Host());
    return found && hovered == &found->Host() ? found.Get() : nullptr;
}

}  // namespace engine
