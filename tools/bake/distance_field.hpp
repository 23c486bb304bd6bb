/// Turns a large, crisp shape into a small picture of distances, from which it can be drawn sharply at any size.
#pragma once

#include "image.hpp"

namespace bake {

/// The result is `shrink` times smaller than `shape`, and white. Its alpha is one half on the shape's edge and reaches
/// 1 and 0 at `spread` of its own pixels inside and outside.
Image DistanceField(const Image& shape, int shrink, int spread);

}  // namespace bake
