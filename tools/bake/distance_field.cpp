#include "distance_field.hpp"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

bool IsInside(const Pixel& pixel) { return pixel[3] >= 128; }

/// From (x, y) to the nearest pixel on the other side of the edge, at most `reach`.
float DistanceToEdge(const Image& shape, int x, int y, int reach) {
    const bool inside = IsInside(shape.At(x, y));
    int nearest = reach * reach;
    for (int dy = 0; dy * dy < nearest; ++dy) {
        for (int dx = 0; dx * dx + dy * dy < nearest; ++dx) {
            for (const int column : {std::max(x - dx, 0), std::min(x + dx, shape.width - 1)}) {
                for (const int row : {std::max(y - dy, 0), std::min(y + dy, shape.height - 1)}) {
                    if (IsInside(shape.At(column, row)) != inside) nearest = dx * dx + dy * dy;
                }
            }
        }
    }
    // The edge runs between the two pixels.
    const float distance = std::sqrt(float(nearest)) - 0.5f;
    return inside ? distance : -distance;
}

}  // namespace

Image DistanceField(const Image& shape, int shrink, int spread) {
    const int reach = shrink * spread;
    Image field(shape.width / shrink, shape.height / shrink);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float distance = DistanceToEdge(shape, x * shrink + shrink / 2, y * shrink + shrink / 2, reach + 1);
            const float alpha = std::clamp(0.5f + 0.5f * distance / float(reach), 0.f, 1.f);
            field.At(x, y) = {255, 255, 255, std::uint8_t(std::lround(alpha * 255.f))};
        }
    }
    return field;
}

}  // namespace bake
