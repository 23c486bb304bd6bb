/// Turns what the mouse and each finger do into notifications for the rectangles under them.
#pragma once

#include <map>

#include "engine/input/input_event.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class PointerRouter {
public:
    void Route(const PointerEvent& event);
    /// What slips away under a mouse that lies still hears it leave. What arrives there is not entered until the mouse
    /// moves: a screen that opens must not pick whatever happens to lie under it.
    void RefreshHover();
    /// What the mouse is over hears it leave, unless that is `spared` or the mouse is pressing.
    void LeaveAllBut(const Object* spared);
    /// Until it moves again, the mouse points at nothing. What it was over hears it leave, unless that is `spared`.
    void RestMouse(const Object* spared);
    void Reset() { pointers.clear(); }

    Object* MouseTarget() const;
    bool MouseIsPressing() const;

private:
    struct Pointer {
        Vec2 position;
        Ref<Object> over;
        Ref<Object> pressed;
    };

    static void MoveOver(int id, Pointer& pointer, Object* target);

    std::map<int, Pointer> pointers;
};

}  // namespace engine
