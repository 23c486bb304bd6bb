/// Where the guide's speech bubble may stand on the screen.
#pragma once

#include "engine/core/rect.hpp"

namespace game {

/// The bubble where it wishes to be, if that keeps it on the screen and off the hero; otherwise the nearest place that
/// does, above, below or beside the hero. All in screen pixels. A bubble too large for any of them keeps its wish,
/// pushed onto the screen.
engine::Rect PlaceSpeech(const engine::Rect& wished, const engine::Rect& hero, const engine::Rect& screen);

}  // namespace game
