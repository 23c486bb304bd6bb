/*
 * Queues the line as a single part and draws it by placing its points and handing them to a
 * Ribbon.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/render/draw_queue.hpp"
#include "engine/render/ribbon.hpp"
#include "engine/scene/time.hpp"

namespace engine {

void LineRenderer::Submit(DrawQueue& queue) {
    // Fewer than two points span no line. The object's own y sorts it, even when the points are in
    // world space.
    if (points.size() >= 2) queue.Add(*this, DrawnPlace().origin.y);
}

void LineRenderer::Draw(DrawList& list, int) const {
    const Affine place = worldSpace ? Affine{} : DrawnPlace();
    std::vector<Vec2> placed;
    for (const Vec2 point : points) placed.push_back(place.Point(point));
    Ribbon{{startWidth, endWidth}, color, sprite, loop, repeatLength, scrollSpeed * Time::Now()}.Draw(list, placed,
                                                                                                      material);
}

}  // namespace engine
