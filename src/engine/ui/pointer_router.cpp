/*
 * Finds the object under each pointer and tells its handlers of enter, exit, press, drag, release
 * and click. `Route` updates the hover before it handles the phase, so a press lands on what is
 * under the pointer now. The mouse keeps its entry between events, while another pointer loses its
 * own on release. The remaining methods end the mouse's hover without a new event.
 */
#include "engine/ui/pointer_router.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_handler.hpp"

namespace engine {
namespace {

bool StopsPointer(const UiRect& rect) {
    const UiHandler* handler = rect.Host().Get<UiHandler>();
    return rect.blocksPointer || (handler && handler->TakesPointer());
}

bool Covers(const UiRect& rect, Vec2 screen) {
    // The first test is the cheap one, and also rules out a rectangle that is scaled to nothing.
    return rect.LaidOutScreenRect().Contains(screen) && rect.LocalRect().Contains(rect.ScreenToLocal(screen));
}

Object* ObjectAt(Vec2 screen) {
    Object* front = nullptr;
    for (Canvas* canvas : Canvas::Shown()) {
        if (!canvas->receivesPointer) continue;
        for (const UiRect* rect : canvas->LayOut()) {
            // Later rectangles lie in front, so the last hit wins and the search cannot stop
            // early.
            if (Covers(*rect, screen) && StopsPointer(*rect)) front = &rect->Host();
        }
    }
    return front;
}

void Send(Object* object, void (UiHandler::*notification)(const UiEvent&), const UiEvent& event) {
    if (object) object->Notify<UiHandler>([&](UiHandler& handler) { (handler.*notification)(event); });
}

}  // namespace

void PointerRouter::Route(const PointerEvent& event) {
    const UiEvent note{event.pointer, event.position};
    Pointer& pointer = pointers[event.pointer];
    pointer.position = event.position;
    MoveOver(event.pointer, pointer, ObjectAt(event.position));

    if (event.phase == PointerPhase::Down) {
        pointer.pressed = pointer.over;
        Send(pointer.pressed, &UiHandler::OnPointerDown, note);
    } else if (event.phase == PointerPhase::Move) {
        // Drags go to the pressed object even after the pointer has left it.
        Send(pointer.pressed, &UiHandler::OnDrag, note);
    } else {
        // Cleared before the handlers run, so they no longer find the pointer pressing. Pressing A
        // and releasing over B gives A the release but no click.
        const Ref<Object> pressed = std::exchange(pointer.pressed, nullptr);
        Send(pressed, &UiHandler::OnPointerUp, note);
        if (pressed.Get() == pointer.over.Get()) Send(pressed, &UiHandler::OnPointerClick, note);
        if (event.pointer == PointerEvent::mouse) return;
        MoveOver(event.pointer, pointer, nullptr);
        pointers.erase(event.pointer);
    }
}

void PointerRouter::RefreshHover() {
    const auto mouse = pointers.find(PointerEvent::mouse);
    if (mouse == pointers.end() || !mouse->second.over) return;
    // Only the exit is sent. What has come up under a still mouse is not entered until the next
    // mouse event.
    if (mouse->second.over != ObjectAt(mouse->second.position)) MoveOver(PointerEvent::mouse, mouse->second, nullptr);
}

void PointerRouter::LeaveAllBut(const Object* spared) {
    const auto mouse = pointers.find(PointerEvent::mouse);
    if (mouse == pointers.end() || mouse->second.pressed) return;
    if (mouse->second.over != spared) MoveOver(PointerEvent::mouse, mouse->second, nullptr);
}

void PointerRouter::RestMouse(const Object* spared) {
    LeaveAllBut(spared);
    // Forgetting the entry sends `spared` no exit, and the next mouse event enters its target
    // afresh.
    if (!MouseIsPressing()) pointers.erase(PointerEvent::mouse);
}

Object* PointerRouter::MouseTarget() const {
    const auto mouse = pointers.find(PointerEvent::mouse);
    return mouse != pointers.end() ? mouse->second.over.Get() : nullptr;
}

bool PointerRouter::MouseIsPressing() const {
    const auto mouse = pointers.find(PointerEvent::mouse);
    return mouse != pointers.end() && mouse->second.pressed;
}

void PointerRouter::MoveOver(int id, Pointer& pointer, Object* target) {
    if (pointer.over == target) return;
    const UiEvent note{id, pointer.position};
    Send(std::exchange(pointer.over, target), &UiHandler::OnPointerExit, note);
    // Read again instead of using `target`, because an exit handler may have changed the hover,
    // for instance by selecting something.
    Send(pointer.over, &UiHandler::OnPointerEnter, note);
}

}  // namespace engine
