/*
 * Records lines and discs, then adds them to a draw list as unlit shapes, discs over lines.
 */
#include "engine/render/debug_draw.hpp"

#include "engine/render/ribbon.hpp"

namespace engine {

Event<DebugDraw&>& DebugDraw::OnPaint() {
    // Created on first use, so subscribers need not care about the order in which statics start.
    static Event<DebugDraw&> event;
    return event;
}

void DebugDraw::WireBox(Vec2 center, Vec2 size, Color color) {
    const DrawList::Corners corners = CornersOf(Rect::Around(center, size), {}, color);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner to the first.
        Line(corners[i].position, corners[(i + 1) % corners.size()].position, color);
    }
}

void DebugDraw::AddTo(DrawList& list) const {
    // Two pixels at any zoom: 0.05 units at 40 pixels per unit.
    const float width = 2.f / list.PixelsPerUnit();
    for (const auto& [from, to, color] : lines) {
        Ribbon{width, color}.Draw(list, std::array{from, to}, Material::Unlit());
    }
    for (const auto& [center, radius, color] : discs) {
        list.Picture(Sprites::Disc(), Affine::From(center, 0.f, Vec2::All(2.f * radius)), color, Material::Unlit());
    }
}

}  // namespace engine
