#include "engine/render/texture_renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {
namespace {

constexpr Rect unitSquare = Rect::Around({}, {1.f, 1.f});

}  // namespace

void TextureRenderer::Submit(DrawQueue& queue) {
    const Affine place = DrawnPlace();
    if (texture && BoxAround(unitSquare, place).Overlaps(queue.View())) queue.Add(*this, place.origin.y);
}

void TextureRenderer::Draw(DrawList& list, int) const {
    list.SetTexture(texture.get());
    list.Quad(CornersOf(unitSquare, {{0.f, 0.f}, {1.f, 1.f}}, Color::White(), DrawnPlace()), material);
    list.SetTexture(nullptr);
}

}  // namespace engine
