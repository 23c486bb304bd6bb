/// Smooth gradient noise.
#pragma once

namespace engine {

/// About 0 to 1, and 0.5 on whole coordinates. The same point always gives the same value.
float Perlin(float x, float y);

}  // namespace engine
