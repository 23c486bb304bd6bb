/*
 * Queues a unit square when it overlaps the view and draws it with the list switched to the render
 * texture for that one picture.
 */
#include "engine/render/texture_renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {
namespace {

const Sprite::Entry wholeTexture{.bounds = Rect::Around({}, {1.f, 1.f}), .uv = {{0.f, 0.f}, {1.f, 1.f}}};

}  // namespace

void TextureRenderer::Submit(DrawQueue& queue) {
    const Affine place = DrawnPlace();
    if (texture && BoxAround(wholeTexture.bounds, place).Overlaps(queue.View())) queue.Add(*this, place.origin.y);
}

void TextureRenderer::Draw(DrawList& list, int) const {
    list.SetTexture(texture.get());
    // Sharpness 4 gives the pair 4 and -1, and 4 * 1/3 - 1 is 1/3 again, so that value stays
    // fixed.
    list.Picture(Sprite(wholeTexture), DrawnPlace(), Color::White(), material, {sharpness, (1.f - sharpness) / 3.f});
    list.SetTexture(nullptr);
}

}  // namespace engine
