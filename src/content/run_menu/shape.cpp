/*
 * Measures each arrangement's stage against the canvas and returns the one that can be drawn
 * largest.
 */
#include "content/run_menu/shape.hpp"

namespace content {

MenuArrangement ArrangeRunMenu() {
    static constexpr MenuArrangement shapes[] = {
        {MenuShape::wide, Canvas::referenceSize, 1.f},
        {MenuShape::narrow, {1640.f, 1230.f}, 1.f},
        {MenuShape::tall, {1100.f, 2140.f}, 1.f},
    };
    const Vec2 room = Canvas::Size();
    MenuArrangement best = shapes[0];
    // Starts at zero so that the wide shape is measured like the others; a later shape must then
    // beat it by over one percent.
    best.scale = 0.f;
    for (MenuArrangement shape : shapes) {
        shape.scale = std::min(room.x / shape.stageSize.x, room.y / shape.stageSize.y);
        // A hair's gain is not worth a change of arrangement.
        if (shape.scale > best.scale * 1.01f) best = shape;
    }
    return best;
}

}  // namespace content
