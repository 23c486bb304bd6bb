/*
 * Opens an SDL window with an OpenGL context, either visible or on SDL's offscreen driver, and
 * translates between window points, desktop points and screen pixels. The constructor starts
 * video, then creates the window, then the context, since each needs the one before. Whatever may
 * alter the drawable size ends in MeasureScreen, which hands the new size to Screen; ToScreen
 * relies on that being current.
 */
#include "engine/os/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/os/platform.hpp"
#include "engine/os/screen.hpp"

namespace engine {
namespace {

constexpr int smallestWidth = 640;
constexpr int smallestHeight = 360;
constexpr int usualRefreshRate = 60;

/// The window opens at the wished size where the desktop has room for it, and otherwise at the largest size of the
/// same shape that it has room for, so that no part of the picture lies off the screen.
void FitOnDesktop(int& width, int& height) {
    SDL_Rect room;
    // Without a usable answer the wished size stands.
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return;
    // One factor for both sides keeps the shape: 1920 by 1080 in a room of 960 by 1000 shrinks by
    // 0.5 to 960 by 540. The 1 keeps a small window from growing.
    const float shrink = std::min({1.f, static_cast<float>(room.w) / static_cast<float>(width),
                                   static_cast<float>(room.h) / static_cast<float>(height)});
    // The smallest size wins over the room, so on a tiny desktop the window may still exceed it.
    width = std::max(static_cast<int>(static_cast<float>(width) * shrink), smallestWidth);
    height = std::max(static_cast<int>(static_cast<float>(height) * shrink), smallestHeight);
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Without a display SDL falls back to one of these by itself, and the game would run unseen.
bool IsUnseenDriver(std::string_view name) { return name == "offscreen" || name == "dummy" || name == "evdev"; }

}  // namespace

// If a step throws, the members built so far clean up after themselves, in reverse order of
// declaration: context, window, video.
Window::Window(WindowMode mode, const std::string& title, int width, int height)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    const bool visible = mode == WindowMode::Visible;
    // Clears the override that an earlier offscreen window may have left. The driver is picked
    // when video starts, so both hint calls must come before that.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video.emplace(SDL_INIT_VIDEO);
    if (!video->IsRunning()) Fail("No display to open a window on");
    if (visible && IsUnseenDriver(SDL_GetCurrentVideoDriver())) {
        throw std::runtime_error("No display to open a window on");
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (visible) FitOnDesktop(width, height);
    const Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window) Fail("Cannot open a window with OpenGL 3.3");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL 3.3 is not available");

    if (visible) {
        SDL_SetWindowMinimumSize(window.get(), smallestWidth, smallestHeight);
        SDL_StopTextInput();  // Or an input method would offer accents while a key is held.
        // Acts on the current context, which SDL_GL_CreateContext has just made this one.
        vsync = SDL_GL_SetSwapInterval(1) == 0;
    }
    MeasureScreen();
}

// Window events only cause a new measurement and do not reach `handle`.
void Window::PumpEvents(const std::function<void(const SDL_Event&)>& handle) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Platform::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            MeasureScreen();
        } else {
            handle(event);
        }
    }
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

void Window::SetIcon(std::vector<unsigned char> pixels, int width, int height) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Setting the two lowest bits of the index finds the alpha of the same pixel: 4, 5 and 6
        // all lead to 7. Alpha itself is never changed, so it stays valid for all three colours. A
        // colour of 64 under alpha 128 becomes 127.
        const int alpha = pixels[i | 3];
        if (i % 4 != 3 && alpha > 0) pixels[i] = static_cast<unsigned char>(std::min(pixels[i] * 255 / alpha, 255));
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    // SDL copies the picture, so the surface and the pixels it borrows may go afterwards.
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; }

void Window::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window.get(), IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    MeasureScreen();
}

// The desktop fullscreen flag contains this bit too, so the test covers both kinds.
bool Window::IsFullscreen() const { return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN; }

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
}

Vec2 Window::ToDesktop(Vec2 windowPoint) const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window.get(), &x, &y);
    return {windowPoint.x + static_cast<float>(x), windowPoint.y + static_cast<float>(y)};
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window.get(), &pointsWide, &pointsHigh);
    const float pixelsPerPoint = Screen::Size().x / static_cast<float>(std::max(pointsWide, 1));
    // With 800 points across 1600 pixels and a height of 1200, the point (100, 50) becomes (200,
    // 1100).
    return {windowPoint.x * pixelsPerPoint, Screen::Size().y - windowPoint.y * pixelsPerPoint};
}

void Window::MeasureScreen() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    Screen::SetSize(width, height);
}

}  // namespace engine
