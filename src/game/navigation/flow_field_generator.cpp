/*
 * Computes the grid's fields in three passes that build on each other: costs from the tilemaps,
 * path costs spreading outwards from the goal, and for each cell the direction of its cheapest
 * neighbour. The passes share the cells and the two frontier lists of the grid, so they must run
 * in this order.
 */
#include "game/navigation/flow_field_generator.hpp"

#include <array>

namespace game {
namespace {

// Makes a detour worthwhile only when it is short: four costly straight steps cost as much as five
// plain ones.
constexpr float costlyGround = 1.25f;

struct Way {
    int dx, dy;
    float length;
    Vec2 direction;
};

// Half the square root of 2, which gives the diagonal directions a length of 1.
constexpr float slant = 0.70710677f;
// The order matters: GenerateFlowField keeps the first of equally good neighbours.
constexpr std::array<Way, 8> ways{{
    {1, 0, 1.f, {1.f, 0.f}},
    {-1, 0, 1.f, {-1.f, 0.f}},
    {0, 1, 1.f, {0.f, 1.f}},
    {0, -1, 1.f, {0.f, -1.f}},
    {1, 1, 1.414f, {slant, slant}},
    {-1, 1, 1.414f, {-slant, slant}},
    {1, -1, 1.414f, {slant, -slant}},
    {-1, -1, 1.414f, {-slant, -slant}},
}};

/// Calls `visit(neighbour, way)`.
template <class Visit>
void ForEachNeighbor(FlowFieldGrid& grid, const FlowFieldCell& cell, Visit visit) {
    const int x = cell.x, y = cell.y, width = grid.width, height = grid.height;
#pragma GCC unroll 8
    for (const Way& way : ways) {
        // Cells are stored in one list, so a row beyond the top would silently land in the next
        // column.
        const bool outside = (way.dx < 0 && x == 0) || (way.dx > 0 && x == width - 1) || (way.dy < 0 && y == 0) ||
                             (way.dy > 0 && y == height - 1);
        if (!outside) visit(grid.Cell(x + way.dx, y + way.dy), way);
    }
}

}  // namespace

void FlowFieldGenerator::GenerateCostField(FlowFieldGrid& grid, std::span<const Ref<Tilemap>> obstacleMap) {
    for (FlowFieldCell& cell : grid.cells) {
        const Vec2 center = grid.GetWorldPosition(cell.x, cell.y);
        // One tile at the cell's centre is enough; overlapping maps do not add up.
        const bool covered = std::ranges::any_of(obstacleMap, [&](Ref<Tilemap> map) { return map->HasTileAt(center); });
        cell.cost = covered ? costlyGround : 1.f;
    }
}

void FlowFieldGenerator::GenerateIntegrationField(FlowFieldGrid& grid, const FlowFieldCell& targetCell) {
    for (FlowFieldCell& cell : grid.cells) cell.integrationValue = std::numeric_limits<float>::max();
    grid.frontier.assign(1, &grid.Cell(targetCell.x, targetCell.y));
    grid.frontier.front()->integrationValue = 0.f;

    // A cell goes round again whenever its value improves, until none does.
    while (!grid.frontier.empty()) {
        for (FlowFieldCell* cell : grid.frontier) {
            // Cleared before the neighbours are visited, so that a later improvement can queue the
            // cell again.
            cell->queued = false;
            const float reached = cell->integrationValue;
            ForEachNeighbor(grid, *cell, [&](FlowFieldCell& neighbor, const Way& way) {
                // Entering a costly cell diagonally from the goal gives 1.414 * 1.25 = 1.7675.
                const float candidate = reached + way.length * neighbor.cost;
                if (candidate >= neighbor.integrationValue || neighbor.cost == FlowFieldCell::impassable) return;
                neighbor.integrationValue = candidate;
                if (!std::exchange(neighbor.queued, true)) grid.nextFrontier.push_back(&neighbor);
            });
        }
        grid.frontier.swap(grid.nextFrontier);
        grid.nextFrontier.clear();
    }
}

void FlowFieldGenerator::GenerateFlowField(FlowFieldGrid& grid) {
    for (FlowFieldCell& cell : grid.cells) {
        // Starting from the cell's own value leaves the goal, at 0, without a direction.
        float best = cell.integrationValue;
        Vec2 direction;
        ForEachNeighbor(grid, cell, [&](const FlowFieldCell& neighbor, const Way& way) {
            if (neighbor.integrationValue >= best) return;
            best = neighbor.integrationValue;
            direction = way.direction;
        });
        cell.direction = direction;
    }
}

std::vector<FlowFieldCell*> FlowFieldGenerator::GetNeighbors(FlowFieldGrid& grid, const FlowFieldCell& cell) {
    std::vector<FlowFieldCell*> neighbors;
    ForEachNeighbor(grid, cell, [&](FlowFieldCell& neighbor, const Way&) { neighbors.push_back(&neighbor); });
    return neighbors;
}

}  // namespace game
