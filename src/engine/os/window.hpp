/// The game's window with its OpenGL 3.3 core context, which is current for as long as the window lives.
/// It keeps `Screen` up to date.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/os/sdl_subsystem.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine {

enum class WindowMode {
    None,       ///< Nothing is drawn.
    Offscreen,  ///< Drawn into a framebuffer that nobody sees; needs no display.
    Visible,
};

class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL 3.3.
    Window(WindowMode mode, const std::string& title, int width, int height);

    /// Empties the system's event queue. Closing asks the platform to quit; every other event goes to `handle`.
    void PumpEvents(const std::function<void(const SDL_Event&)>& handle);

    /// Shows what was drawn, at the display's next refresh where the driver allows it.
    void Present();

    /// Premultiplied RGBA, rows from the top.
    void SetIcon(std::vector<unsigned char> pixels, int width, int height);

    bool IsMinimised() const;
    /// Between the window and a borderless one that covers the whole display at the desktop's resolution.
    void ToggleFullscreen();
    bool IsFullscreen() const;
    /// The refresh rate of the display the window is on.
    int RefreshRate() const;
    bool WaitsForRefresh() const { return vsync; }

    /// From the system's window coordinates (points, y down) to the desktop's.
    Vec2 ToDesktop(Vec2 windowPoint) const;
    /// From the system's window coordinates (points, y down) to a screen position.
    Vec2 ToScreen(Vec2 windowPoint) const;

private:
    void MeasureScreen();

    std::optional<SdlSubsystem> video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool vsync = false;
};

}  // namespace engine
