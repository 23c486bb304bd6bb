/*
 * Draws each cell's outline on every paint while running, with an optional centre dot and an arrow
 * along its direction.
 */
#include "game/navigation/flow_field_grid_visualizer.hpp"

namespace game {

void FlowFieldGridVisualizer::Paint(DebugDraw& draw) {
    if (!grid || !IsRunning()) return;

    for (const FlowFieldCell& cell : grid->cells) {
        const Vec2 center = grid->GetWorldPosition(cell.x, cell.y);
        draw.WireBox(center, Vec2::All(FlowFieldGrid::cellSize), gridColor);
        if (showCellCenters) draw.Disc(center, 0.05f, gridColor);
        if (!showFlowDirections || cell.direction == Vec2{}) continue;

        const Vec2 tip = center + cell.direction * arrowSize;
        draw.Line(center, tip, vectorColor);
        // The head's two strokes point back from the tip; at an arrow size of 0.4 each is 0.12
        // long.
        for (const float turn : {150.f, -150.f}) {
            draw.Line(tip, tip + cell.direction.Rotated(turn) * (0.3f * arrowSize), vectorColor);
        }
    }
}

}  // namespace game
