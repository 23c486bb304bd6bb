/// The real keyboard, mouse, touch screen and gamepads: translates SDL's events and injects them into `Input`.
/// Alt+Enter and F11 switch the window to fullscreen and back, as on any desktop; the game hears neither.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/os/sdl_subsystem.hpp"

union SDL_Event;

namespace engine {

class Window;

class SdlDevices {
public:
    explicit SdlDevices(Window& window);
    ~SdlDevices();

    void Translate(const SDL_Event& event);

private:
    struct Gamepad;

    /// Whether Alt has been heard down, is held back, or went into a shortcut.
    enum class AltKey { Up, Waiting, Passed, InShortcut };

    void Key(int scancode, bool down, bool altHeld);
    void PassOnAlt();
    void Plug(int deviceIndex);
    void Unplug(std::int32_t id);
    void MoveAxis(const SDL_Event& event);
    void Touch(const SDL_Event& event, PointerPhase phase);

    Window& window;
    AltKey alt = AltKey::Up;
    /// The keys of shortcuts that are still down, whose release belongs to the shortcut too.
    std::set<int> shortcutKeys;
    /// Where the mouse was last reported, on the desktop.
    std::optional<Vec2> mouseOnDesktop;
    SdlSubsystem gamepadSupport;
    std::map<std::int32_t, std::unique_ptr<Gamepad>> gamepads;
    std::map<std::int64_t, int> fingerNumbers;
    int nextFingerNumber = 0;
};

}  // namespace engine
