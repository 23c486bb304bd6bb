/// The size of the picture in pixels. It is also valid without a window, so layout and aiming work headless.
/// Screen positions everywhere are in these pixels, with the origin at the bottom left and y up.
#pragma once

#include "engine/core/vec2.hpp"

namespace engine::Screen {

int Width();
int Height();
Vec2 Size();
float Aspect();

/// Called by the window, or by a test that has none. Sizes below one pixel count as one.
void SetSize(int width, int height);

}  // namespace engine::Screen
