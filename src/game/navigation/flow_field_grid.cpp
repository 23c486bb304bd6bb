/*
 * Creates the cells, converts between world positions and cells, and rebuilds the field when the
 * goal moves to another cell. The arena is centred on the world's origin, so both conversions
 * shift by half its extent.
 */
#include "game/navigation/flow_field_grid.hpp"

#include "game/navigation/flow_field_generator.hpp"
#include "game/services/map_manager.hpp"
#include "game/services/platform_checker.hpp"

namespace game {

void FlowFieldGrid::CreateStep() {
    width = height = ToInt(MapManager::mapSideLength / cellSize);
    if (!ClaimInstance(Instance, *this)) return;

    // The nesting must match the index x * height + y in Cell.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) cells.emplace_back(x, y);
    }
    frontier.reserve(cells.size());
    nextFrontier.reserve(cells.size());
}

void FlowFieldGrid::CalculateFlowField(const FlowFieldCell& goal) {
    if (!std::exchange(flowFieldInitialized, true)) FlowFieldGenerator::GenerateCostField(*this, tilemap);
    // The costs never change, so the same goal would give the same field.
    if (PlatformChecker::isMobileDevice() || &goal == currentGoal) return;

    currentGoal = &goal;
    FlowFieldGenerator::GenerateIntegrationField(*this, goal);
    FlowFieldGenerator::GenerateFlowField(*this);
}

FlowFieldCell& FlowFieldGrid::GetCellFromWorldPosition(Vec2 worldPos) {
    // With a width of 40, x = -20 falls in column 0, and x = 20 gives 40, clamped to 39.
    const Vec2 inCells = (worldPos + HalfExtent()) / cellSize;
    return Cell(std::clamp(FloorToInt(inCells.x), 0, width - 1), std::clamp(FloorToInt(inCells.y), 0, height - 1));
}

Vec2 FlowFieldGrid::GetWorldPosition(int x, int y) const {
    return Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * cellSize - HalfExtent();
}

}  // namespace game
