/// Shows a grid's cells and directions among the debug shapes.
#pragma once

#include "engine/render/debug_draw.hpp"
#include "game/navigation/flow_field_grid.hpp"

namespace game {

class FlowFieldGridVisualizer : public Component {
public:
    bool showCellCenters = true;
    /// Has no effect: debug shapes carry no text.
    bool showIntegrationValues = true;
    bool showFlowDirections = true;
    Color gridColor{0.5f, 0.5f, 0.5f, 1.f};
    Color vectorColor{0.f, 1.f, 1.f, 1.f};
    float arrowSize = 0.4f;
    Ref<FlowFieldGrid> grid;

    void CreateStep() override { DebugDraw::OnPaint().Subscribe(*this, &FlowFieldGridVisualizer::Paint); }

private:
    void Paint(DebugDraw& draw);
};

}  // namespace game
