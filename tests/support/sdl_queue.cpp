#include "support/sdl_queue.hpp"

#include <stdexcept>
#include <utility>

#include "engine/os/screen.hpp"

namespace support {
namespace {

constexpr float pressSeconds = 0.08f;

}  // namespace

SdlQueue::SdlQueue(EngineFixture& fixture)
    : fixture(fixture),
      window(engine::WindowMode::Offscreen, "", engine::Screen::Width(), engine::Screen::Height()),
      devices(window) {}

void SdlQueue::Key(SDL_Scancode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = key;
    Push(event);
}

void SdlQueue::MoveMouse(engine::Vec2 screen) {
    mouse = screen;
    PushMotion();
}

void SdlQueue::Button(bool down) { Push(MouseEvent(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP)); }

void SdlQueue::Tap(SDL_Scancode key) {
    Key(key, true);
    Step(pressSeconds);
    Key(key, false);
}

void SdlQueue::Click(engine::Vec2 screen) {
    MoveMouse(screen);
    Button(true);
    Step(pressSeconds);
    Button(false);
}

void SdlQueue::Restore() {
    for (const SDL_WindowEventID change : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_ENTER}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        Push(event);
    }
    PushMotion();
}

void SdlQueue::MoveWindow(int right, int down) {
    SDL_Window* const handle = SDL_GL_GetCurrentWindow();
    int x = 0, y = 0;
    SDL_GetWindowPosition(handle, &x, &y);
    SDL_SetWindowPosition(handle, x + right, y + down);
    windowRight += right;
    windowDown += down;
    PushMotion();
}

void SdlQueue::FillDesktop(int width, int height) {
    SDL_Window* const handle = SDL_GL_GetCurrentWindow();
    SDL_SetWindowPosition(handle, 0, 0);
    SDL_SetWindowSize(handle, width, height);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = lastX;
    event.motion.y = lastY;
    Push(event);
}

void SdlQueue::Step(float seconds) {
    for (float left = seconds; left > 0.f; left -= fixture.frameSeconds) {
        window.PumpEvents([this](const SDL_Event& event) { devices.Translate(event); });
        fixture.StepFrames();
    }
}

void SdlQueue::Push(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

void SdlQueue::PushMotion() {
    SDL_Event event = MouseEvent(SDL_MOUSEMOTION);
    event.motion.xrel = event.motion.x - std::exchange(lastX, event.motion.x);
    event.motion.yrel = event.motion.y - std::exchange(lastY, event.motion.y);
    Push(event);
}

SDL_Event SdlQueue::MouseEvent(Uint32 type) const {
    const int x = static_cast<int>(mouse.x) - windowRight;
    const int y = engine::Screen::Height() - static_cast<int>(mouse.y) - windowDown;
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

}  // namespace support
