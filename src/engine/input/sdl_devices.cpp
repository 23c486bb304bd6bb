#include "engine/input/sdl_devices.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/input/input.hpp"
#include "engine/os/screen.hpp"
#include "engine/os/window.hpp"

namespace engine {
namespace {

using enum Control;

struct Meaning {
    int sdlCode;
    Control control;
};

constexpr Meaning keys[] = {
    {SDL_SCANCODE_W, KeyW},          {SDL_SCANCODE_A, KeyA},
    {SDL_SCANCODE_S, KeyS},          {SDL_SCANCODE_D, KeyD},
    {SDL_SCANCODE_Q, KeyQ},          {SDL_SCANCODE_E, KeyE},
    {SDL_SCANCODE_UP, KeyUp},        {SDL_SCANCODE_DOWN, KeyDown},
    {SDL_SCANCODE_LEFT, KeyLeft},    {SDL_SCANCODE_RIGHT, KeyRight},
    {SDL_SCANCODE_RETURN, KeyEnter}, {SDL_SCANCODE_KP_ENTER, KeyEnter},
    {SDL_SCANCODE_SPACE, KeySpace},  {SDL_SCANCODE_ESCAPE, KeyEscape},
    {SDL_SCANCODE_LALT, KeyAlt},     {SDL_SCANCODE_RALT, KeyAlt},
    {SDL_SCANCODE_F5, KeyF5},        {SDL_SCANCODE_F6, KeyF6},
    {SDL_SCANCODE_F7, KeyF7},        {SDL_SCANCODE_AC_BACK, KeyEscape},
};

constexpr Meaning mouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseLeft}, {SDL_BUTTON_RIGHT, MouseRight}, {SDL_BUTTON_MIDDLE, MouseMiddle}};

constexpr Meaning padButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadA},
    {SDL_CONTROLLER_BUTTON_B, PadB},
    {SDL_CONTROLLER_BUTTON_X, PadX},
    {SDL_CONTROLLER_BUTTON_Y, PadY},
    {SDL_CONTROLLER_BUTTON_START, PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, PadSelect},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadLeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadRightBumper},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadLeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadRightStickPress},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadRight},
};

constexpr float triggerThreshold = 0.5f;
/// Any deflection moves the hero at full speed, so a worn stick's drift has to read as rest.
constexpr float stickRest = 0.2f;
constexpr float stickFull = 0.925f;

std::optional<Control> Find(std::span<const Meaning> table, int sdlCode) {
    const auto row = std::ranges::find(table, sdlCode, &Meaning::sdlCode);
    return row == table.end() ? std::nullopt : std::optional(row->control);
}

void InjectButton(std::optional<Control> button, bool down) {
    if (button) Input::Inject(down ? ControlEvent::Down(*button) : ControlEvent::Up(*button));
}

Vec2 WithoutDeadZone(Vec2 stick) {
    return stick.Normalized() * std::clamp((stick.Length() - stickRest) / (stickFull - stickRest), 0.f, 1.f);
}

}  // namespace

struct SdlDevices::Gamepad {
    ~Gamepad() { SDL_GameControllerClose(handle); }

    float Axis(SDL_GameControllerAxis axis) const {
        return static_cast<float>(SDL_GameControllerGetAxis(handle, axis)) / SDL_JOYSTICK_AXIS_MAX;
    }
    Vec2 Stick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
        return WithoutDeadZone({Axis(x), -Axis(y)});
    }
    Vec2 Trigger(SDL_GameControllerAxis axis) const { return {Axis(axis) >= triggerThreshold ? 1.f : 0.f, 0.f}; }

    /// Only changes are passed on: a resting pad's noise must not undo what another pad holds.
    void Report(Control control, Vec2 value) {
        if (std::exchange(reported[control], value) != value) Input::Inject(ControlEvent{control, value});
    }

    SDL_GameController* handle = nullptr;
    std::map<Control, Vec2> reported;
};

SdlDevices::SdlDevices(Window& window) : window(window), gamepadSupport(SDL_INIT_GAMECONTROLLER) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

SdlDevices::~SdlDevices() = default;

void SdlDevices::Translate(const SDL_Event& event) {
    const auto point = [this](int x, int y) {
        Input::Inject(ControlEvent{MousePosition, window.ToScreen({static_cast<float>(x), static_cast<float>(y)})});
    };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) break;
            Key(event.key.keysym.scancode, event.type == SDL_KEYDOWN, event.key.keysym.mod & KMOD_ALT);
            break;
        case SDL_MOUSEMOTION: {
            // SDL says again where the mouse is, without a movement, when the window comes back or changes its size, as
            // on a switch to fullscreen; and a window that moves under a mouse at rest reports it at another place in
            // the window. Neither is the player's doing, so neither may take the selection.
            if (event.motion.xrel == 0 && event.motion.yrel == 0) break;
            const Vec2 onDesktop =
                window.ToDesktop({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            if (std::exchange(mouseOnDesktop, onDesktop) == onDesktop) break;
            point(event.motion.x, event.motion.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.type == SDL_MOUSEBUTTONDOWN) PassOnAlt();
            point(event.button.x, event.button.y);
            InjectButton(Find(mouseButtons, event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            InjectButton(Find(padButtons, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: MoveAxis(event); break;
        case SDL_CONTROLLERDEVICEADDED: Plug(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Unplug(event.cdevice.which); break;
        case SDL_FINGERDOWN: Touch(event, PointerPhase::Down); break;
        case SDL_FINGERMOTION: Touch(event, PointerPhase::Move); break;
        case SDL_FINGERUP: Touch(event, PointerPhase::Up); break;
        default: break;
    }
}

// Alt alone shows the ranges, and Enter confirms in the menus. So the press of Alt is held back until it is plain that
// no Enter comes with it: until Alt is let go, or another key or a mouse button goes down. That is also why the menus
// of desktop programs open on the release of Alt.
void SdlDevices::Key(int scancode, bool down, bool altHeld) {
    const bool isAlt = scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT;
    const bool isEnter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (down && (scancode == SDL_SCANCODE_F11 || (isEnter && (altHeld || alt != AltKey::Up)))) {
        window.ToggleFullscreen();
        shortcutKeys.insert(scancode);
        if (alt == AltKey::Waiting) alt = AltKey::InShortcut;
        return;
    }
    if (!down && shortcutKeys.erase(scancode) > 0) return;

    if (isAlt) {
        if (down) {
            if (alt == AltKey::Up) alt = AltKey::Waiting;
            return;
        }
        if (alt == AltKey::Waiting) InjectButton(KeyAlt, true);
        if (alt == AltKey::Waiting || alt == AltKey::Passed) InjectButton(KeyAlt, false);
        alt = AltKey::Up;
        return;
    }
    if (down) PassOnAlt();
    InjectButton(Find(keys, scancode).value_or(KeyOther), down);
}

void SdlDevices::PassOnAlt() {
    if (alt != AltKey::Waiting) return;
    InjectButton(KeyAlt, true);
    alt = AltKey::Passed;
}

void SdlDevices::Plug(int deviceIndex) {
    auto pad = std::make_unique<Gamepad>();
    pad->handle = SDL_GameControllerOpen(deviceIndex);
    if (!pad->handle) return;
    gamepads[SDL_JoystickGetDeviceInstanceID(deviceIndex)] = std::move(pad);
    Input::Inject(DeviceEvent{Device::Gamepad, true});
}

void SdlDevices::Unplug(std::int32_t id) {
    gamepads.erase(id);
    Input::Inject(DeviceEvent{Device::Gamepad, false});
    if (!gamepads.empty()) Input::Inject(DeviceEvent{Device::Gamepad, true});
}

void SdlDevices::MoveAxis(const SDL_Event& event) {
    const auto found = gamepads.find(event.caxis.which);
    if (found == gamepads.end()) return;

    // Both axes of a stick are read together, or a diagonal flick would be heard as a straight one first.
    Gamepad& pad = *found->second;
    pad.Report(PadLeftStick, pad.Stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    pad.Report(PadRightStick, pad.Stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    pad.Report(PadLeftTrigger, pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    pad.Report(PadRightTrigger, pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
}

void SdlDevices::Touch(const SDL_Event& event, PointerPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.

    if (phase == PointerPhase::Down) fingerNumbers[finger.fingerId] = nextFingerNumber++;
    const auto found = fingerNumbers.find(finger.fingerId);
    if (found == fingerNumbers.end()) return;

    const Vec2 position{finger.x * Screen::Size().x, (1.f - finger.y) * Screen::Size().y};
    Input::Inject(PointerEvent{found->second, phase, position});
    if (phase == PointerPhase::Up) fingerNumbers.erase(found);
}

}  // namespace engine
