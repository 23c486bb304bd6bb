/*
 * Hands pictures, text and clip changes on to the draw list in call order, with an additive
 * material for quads and the unlit one for text.
 */
#include "engine/render/overlay.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {

Event<Overlay&>& Overlay::OnPaint() {
    // Built on the first call, so it exists even for a subscriber that runs during static
    // initialisation.
    static Event<Overlay&> event;
    return event;
}

void Overlay::Quad(const std::array<Vertex, 4>& corners, float additive) {
    DrawList::Corners copy;
    for (std::size_t i = 0; i < copy.size(); ++i) copy[i] = {corners[i].position, corners[i].uv, corners[i].color};
    list.Quad(copy, Material::Additive(additive));
}

void Overlay::Triangle(const std::array<Vertex, 3>& corners, float additive) {
    // Doubling the last corner leaves the quad's second triangle without area.
    Quad({corners[0], corners[1], corners[2], corners[2]}, additive);
}

void Overlay::Image(Sprite sprite, const Rect& rect, Color color, float additive) {
    if (sprite) list.Quad(CornersOf(rect, sprite.Uv(), color), Material::Additive(additive));
}

void Overlay::Text(std::string_view line, Vec2 pen, const TextStyle& style, const Affine& toScreen) {
    list.Text(line, pen, style, toScreen, Material::Unlit());
}

void Overlay::SetClip(std::optional<Rect> clip) { list.SetClip(clip); }

}  // namespace engine
