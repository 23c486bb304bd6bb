/// Where the guide's speech bubble may stand on the screen.
#pragma once

#include <span>

#include "engine/core/rect.hpp"

namespace game {

/// The bubble where it wishes to be, if that keeps it on the screen and off everything that it must leave clear (the
/// hero, the HUD); otherwise the nearest place that does, beside those things. All in screen pixels. A bubble too
/// large for any such place keeps its wish, pushed onto the screen.
engine::Rect PlaceSpeech(const engine::Rect& wished, std::span<const engine::Rect> keepClear,
                         const engine::Rect& screen);

}  // namespace game
