/// Builds the three fields of a grid: what each cell costs, what the way there costs, and which way leads back.
#pragma once

#include <span>

#include "game/navigation/flow_field_grid.hpp"

namespace game {

class FlowFieldGenerator {
public:
    static void GenerateCostField(FlowFieldGrid& grid, std::span<const Ref<Tilemap>> obstacleMap);
    static void GenerateIntegrationField(FlowFieldGrid& grid, const FlowFieldCell& targetCell);
    static void GenerateFlowField(FlowFieldGrid& grid);

    /// The straight neighbours come first, and so win a tie.
    static std::vector<FlowFieldCell*> GetNeighbors(FlowFieldGrid& grid, const FlowFieldCell& cell);
};

}  // namespace game
