/*
 * Places and culls the sprite on submission and keeps the placement in `drawnAt`, which both draw
 * methods then use, so submission has to come first.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {

void SpriteRenderer::Submit(DrawQueue& queue) {
    if (!sprite || color.a <= 0.f) return;
    drawnAt = DrawnPlace();
    // Mirrors about the pivot, and before the culling test, as an off-centre sprite covers a
    // different area when flipped.
    if (flipX) drawnAt.xAxis = -drawnAt.xAxis;
    if (BoxAround(sprite.Bounds(), drawnAt).Overlaps(queue.View())) queue.Add(*this, drawnAt.origin.y);
}

void SpriteRenderer::DrawBehind(DrawList& list) const {
    if (MaterialInUse().outlineThickness > 0.f) list.Rim(sprite, drawnAt, color.a, MaterialInUse());
}

void SpriteRenderer::Draw(DrawList& list, int) const { list.Ring(sprite, drawnAt, color, MaterialInUse(), hollow); }

}  // namespace engine
