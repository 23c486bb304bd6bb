/*
 * Times both passes of a flow field rebuild on one grid, with another goal in each iteration.
 */
#include <benchmark/benchmark.h>

#include "engine/core/noise.hpp"
#include "engine/scene/loop.hpp"
#include "game/navigation/flow_field_generator.hpp"

namespace game {
namespace {

/// Over patches of tall grass, with the goal wandering through all cells.
void FlowFieldRebuild(benchmark::State& state) {
    Loop loop;
    FlowFieldGrid& grid = Object::Create("FlowField").Add<FlowFieldGrid>();
    for (FlowFieldCell& cell : grid.cells) {
        // The factor stretches the noise, so that a patch spans several world units.
        const Vec2 place = grid.GetWorldPosition(cell.x, cell.y) * 0.13f;
        if (Perlin(place.x, place.y) > 0.6f) cell.cost = 1.25f;
    }

    std::size_t goal = 0;
    for (auto _ : state) {
        goal = (goal + 611) % grid.cells.size();
        FlowFieldGenerator::GenerateIntegrationField(grid, grid.cells[goal]);
        // This pass is not told the goal, so it has to follow the integration pass.
        FlowFieldGenerator::GenerateFlowField(grid);
    }
}
BENCHMARK(FlowFieldRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
