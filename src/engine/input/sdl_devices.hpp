/// The real keyboard, mouse, touch screen and gamepads: translates SDL's events and injects them into `Input`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/os/sdl_subsystem.hpp"

union SDL_Event;

namespace engine {

class Window;

class SdlDevices {
public:
    explicit SdlDevices(const Window& window);
    ~SdlDevices();

    void Translate(const SDL_Event& event);

private:
    struct Gamepad;

    void Plug(int deviceIndex);
    void Unplug(std::int32_t id);
    void MoveAxis(const SDL_Event& event);
    void Touch(const SDL_Event& event, PointerPhase phase);

    const Window& window;
    SdlSubsystem gamepadSupport;
    std::map<std::int32_t, std::unique_ptr<Gamepad>> gamepads;
    std::map<std::int64_t, int> fingerNumbers;
    int nextFingerNumber = 0;
};

}  // namespace engine
