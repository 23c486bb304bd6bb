/// The system's mouse pointer. The choice is remembered also without a window.
#pragma once

#include "engine/render/sprite.hpp"

namespace engine::Cursor {

/// `hotspot` is in the sprite's baked pixels from its top left. An empty sprite brings the system's arrow back.
/// Setting the same again costs nothing.
void Set(Sprite sprite, Vec2 hotspot);
Sprite Current();
Vec2 Hotspot();

}  // namespace engine::Cursor
