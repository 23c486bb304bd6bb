/// Runs the interface: keeps the one selected object, passes on what pointers and buttons do, and paints the canvases.
/// The `App` owns the one instance, after `Input`; game code uses the static functions.
///
/// So that mouse and keys do not each light a control, the mouse clears the selection by moving onto another control,
/// and the next direction picks it up again from there. A selection in turn takes the light from under a still mouse.
///
/// What comes up when play stops (the time scale falls to 0) was not there for the controls that were playing. The keys
/// and the stick that steer the hero move no selection, and the pointers press nothing, for half a second, and after
/// that until they have rested for half a second. A new scene holds back the steering alone.
#pragma once

#include "engine/scene/loop.hpp"
#include "engine/ui/hold_back.hpp"
#include "engine/ui/pointer_router.hpp"

namespace engine {

class Canvas;
class Selectable;

class EventSystem : public System, public Tracked {
public:
    EventSystem();
    ~EventSystem() override;

    static Object* Selected();
    /// Raises deselect, then select, at once. Null clears; the object that is selected already hears nothing.
    static void Select(Object* object);

    /// The object that the panels of documents hang from; none before the scene's first document.
    static Object* PanelHolder();
    static inline const char* const panelHolderName = "EventSystem";

    void BeginFrame() override;
    void BeginScene() override;

private:
    void HoldBackWhenPlayStops();
    void RoutePointers();
    void FollowMouse();
    void Visit(Selectable* control);
    void Navigate();
    void Submit();
    /// The control that keys and buttons speak to. With none selected this finds one, and returns it only if the
    /// player could see that it was the one.
    Selectable* TakeFocus();

    PointerRouter pointers;
    Ref<Object> selected;
    /// The control that was last selected or pointed at, and its canvas, which outlives it.
    Ref<Selectable> lastVisited;
    Ref<Canvas> lastVisitedCanvas;
    Vec2 heldDirection;
    HoldBack steering;
    HoldBack pointerPresses;
    bool playing = true;
    /// The direction that began in this frame. A quick tap in a slow frame is over before it can be polled.
    Vec2 tapped;
    double nextRepeat = 0.0;
};

}  // namespace engine
