/*
 * Draws text centred on its object. `Submit` queues it only if it may be in view, and `Draw` then
 * sets the lines one below the other.
 */
#include "engine/render/world_text.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {
namespace {

// The weights follow how bright each channel looks. Pure red gives 0.3 and gets the dark outline,
// pure blue gives 0.11 and gets the light one.
Color Contrasting(Color color) {
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return brightness > 0.2f ? Color{0.05f, 0.04f, 0.1f, 1.f} : Color{0.92f, 0.9f, 1.f, 1.f};
}

}  // namespace

WorldText::WorldText(std::string text, float size, std::string_view fontName)
    : Renderer({SortingLayer::Text}, Material::Unlit()),
      text(std::move(text)),
      size(size),
      font(&Font::Get(fontName)) {}

void WorldText::Submit(DrawQueue& queue) {
    const Affine place = DrawnPlace();
    // A rough box from the character count, so that nothing is measured for text out of view. The
    // extra one keeps it from being empty.
    const Rect atMost = Rect::Around({}, Vec2::All(size * static_cast<float>(text.size() + 1)));
    if (color.a > 0.f && BoxAround(atMost, place).Overlaps(queue.View())) queue.Add(*this, place.origin.y);
}

void WorldText::Draw(DrawList& list, int) const {
    Affine place = DrawnPlace();
    if (place.Mirrors()) place.xAxis = -place.xAxis;  // Under a figure that has turned round it still reads.

    const TextStyle style{font, size, color, outlineWidth * size, outlineColor.value_or(Contrasting(color))};
    const std::vector<std::string_view> lines = font->Wrap(text, size, infinity);
    // Centres the block by its capitals. With three lines the first baseline is one line height
    // minus half a capital above the origin, and the middle one ends up half a capital below it.
    float baseline = (static_cast<float>(lines.size() - 1) * font->LineHeight(size) - font->CapHeight(size)) * 0.5f;
    for (const std::string_view line : lines) {
        list.Text(line, {-0.5f * font->Width(line, size), baseline}, style, place, material);
        baseline -= font->LineHeight(size);
    }
}

}  // namespace engine
