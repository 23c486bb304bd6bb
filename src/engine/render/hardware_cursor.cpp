/*
 * Converts the current cursor sprite into an SDL cursor, and does so again only when the sprite or
 * its hotspot changes.
 */
#include "engine/render/hardware_cursor.hpp"

#include <SDL.h>

#include "engine/render/atlas.hpp"
#include "engine/render/cursor.hpp"

namespace engine {
namespace {

/// Null where the system has no pointer to dress.
SDL_Cursor* CreateCursor(Sprite sprite, Vec2 hotspot) {
    std::vector<unsigned char> pixels = Atlas::Get().ReadSprite(sprite);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Divides the alpha back out of each colour: 64 at alpha 128 becomes 127. The floor of 1
        // avoids dividing by zero on clear pixels.
        const int alpha = std::max<int>(pixels[i + 3], 1);  // SDL wants straight alpha
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            pixels[channel] = static_cast<unsigned char>(std::min(pixels[channel] * 255 / alpha, 255));
        }
    }
    // The surface borrows the pixels instead of copying them, so the vector must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), sprite.PixelWidth(), sprite.PixelHeight(), 32,
                                           sprite.PixelWidth() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return SDL_CreateColorCursor(surface.get(), ToInt(hotspot.x), ToInt(hotspot.y));
}

}  // namespace

HardwareCursor::HardwareCursor() : cursor(nullptr, SDL_FreeCursor) {}

void HardwareCursor::Update() {
    if (Cursor::Current() == shown && Cursor::Hotspot() == shownHotspot) return;
    shown = Cursor::Current();
    shownHotspot = Cursor::Hotspot();

    SDL_Cursor* next = shown ? CreateCursor(shown, shownHotspot) : nullptr;
    // The new cursor is set before the reset frees the old one, so the pointer in use is never a
    // freed one. A null result falls back to the system's default.
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    cursor.reset(next);
}

}  // namespace engine
