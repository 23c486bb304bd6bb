/// The sticks and buttons of a fight on a phone. A desktop shows them only while it is worked by touch.
#pragma once

#include "content/prelude.hpp"
#include "engine/ui/on_screen.hpp"

namespace content {

struct TouchControls {
    Object& canvas;
    OnScreenJoystick& move;
    OnScreenJoystick& dash;
};

TouchControls AddTouchControls(Scene& scene);

}  // namespace content
