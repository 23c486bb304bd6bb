/*
 * Remembers the chosen pointer and its hotspot for whoever shows them, and draws nothing itself.
 */
#include "engine/render/cursor.hpp"

namespace engine::Cursor {
namespace {

Sprite chosen;
Vec2 chosenHotspot;

}  // namespace

void Set(Sprite sprite, Vec2 hotspot) {
    chosen = sprite;
    chosenHotspot = hotspot;
}

Sprite Current() { return chosen; }
Vec2 Hotspot() { return chosenHotspot; }

}  // namespace engine::Cursor
