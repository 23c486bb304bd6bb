/// Input by the way a player's comes: events put on SDL's own queue and read from there as the game reads them, for a
/// fixture's headless App. Positions are screen pixels, as everywhere in the game.
#pragma once

#include <SDL.h>

#include "engine/input/sdl_devices.hpp"
#include "engine/os/window.hpp"
#include "support/engine_fixture.hpp"

namespace support {

class SdlQueue {
public:
    explicit SdlQueue(EngineFixture& fixture);

    void Key(SDL_Scancode key, bool down);
    void MoveMouse(engine::Vec2 screen);
    void Button(bool down);
    /// Down, and up 0.08 s later, as a finger presses.
    void Tap(SDL_Scancode key);
    void Click(engine::Vec2 screen);
    /// What the window says when it comes back after a minimise: where the mouse is, though it has not moved.
    void Restore();
    /// Moves the window by so many points under the mouse at rest, as a switch to fullscreen does, and says where the
    /// mouse now is in it.
    void MoveWindow(int right, int down);
    /// Makes the window cover a desktop of so many points from its corner, as a switch to fullscreen does, and says
    /// again where the mouse was in the window, as SDL then does, though the window has moved under it.
    void FillDesktop(int width, int height);

    /// Frames of the fixture, each of which first reads what is on the queue.
    void Step(float seconds);

private:
    void Push(SDL_Event event);
    SDL_Event MouseEvent(Uint32 type) const;
    /// Where the mouse is in the window, and how far it went there since the last motion.
    void PushMotion();

    EngineFixture& fixture;
    engine::Window window;
    engine::SdlDevices devices;
    engine::Vec2 mouse;
    /// How far the window has moved on the desktop, in points.
    int windowRight = 0, windowDown = 0;
    /// The mouse's last place in the window.
    int lastX = 0, lastY = 0;
};

}  // namespace support
