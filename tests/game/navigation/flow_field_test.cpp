/*
 * Checks the path costs and directions of a grid of 60 by 60 cells, and the agents that move in a
 * crowd. Meadow supplies an engine, a grass tilemap and the grid reading it; tests plant tufts,
 * call CalculateFlowField with a goal cell and read cost, integrationValue and direction from the
 * cells. Tufts have to be planted before the calculation, since that is where their cost is picked
 * up.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "game/navigation/flow_field_agent.hpp"
#include "game/navigation/flow_field_generator.hpp"
#include "support/engine_fixture.hpp"

namespace game {
namespace {

struct Meadow {
    explicit Meadow(AppOptions options = {}) : engine(std::move(options)) { grid.tilemap = {grass}; }

    // Cell 0 starts at world -30, hence the shift: cell (9, 10) is tile (-21, -20).
    void Plant(int x, int y) { grass.SetTile({x - 30, y - 30}, {Sprites::Get("arena/tall_grass_1")}); }

    // Members are built in the order they are declared, so the engine has to stay above the two
    // objects created in it.
    support::EngineFixture engine;
    Tilemap& grass = Object::Create("Grass").Add<Tilemap>();
    FlowFieldGrid& grid = Object::Create("FlowField").Add<FlowFieldGrid>();
};

TEST(FlowField, ABorderBelongsToTheHigherCellAndTheOutsideToTheEdge) {
    struct Case {
        Vec2 position;
        int x, y;
    };
    Meadow meadow;
    // Positions outside are clamped, so 500 gives 59 and -99 gives 0. A position of exactly 0 lies
    // on the border of cells 29 and 30 and goes to 30, while -0.01 still belongs to 29.
    for (const auto [position, x, y] :
         {Case{{500.f, 500.f}, 59, 59}, {{-30.f, -30.f}, 0, 0}, {{29.999f, 0.f}, 59, 30}, {{-0.01f, -99.f}, 29, 0}}) {
        EXPECT_EQ(&meadow.grid.GetCellFromWorldPosition(position), &meadow.grid.Cell(x, y)) << x << ", " << y;
    }
}

TEST(FlowField, LeadsToTheGoalAcrossALoneTuftAndPrefersTheStraightWayInATie) {
    Meadow meadow;
    FlowFieldGrid& grid = meadow.grid;
    meadow.Plant(9, 10);
    grid.CalculateFlowField(grid.Cell(10, 10));

    EXPECT_EQ(grid.Cell(10, 10).direction, Vec2{});
    EXPECT_EQ(grid.Cell(12, 10).direction, (Vec2{-1.f, 0.f}));
    EXPECT_EQ(grid.Cell(12, 12).direction, Vec2::All(-0.70710677f));
    EXPECT_FLOAT_EQ(grid.Cell(12, 12).integrationValue, 2.828f);
    // Straight through the tuft costs 1.25 + 1 = 2.25, less than the two diagonal steps around it
    // at 2.828.
    EXPECT_FLOAT_EQ(grid.Cell(8, 10).integrationValue, 2.25f);

    // Seen from (40, 40), the straight neighbour now costs the same as the diagonal one. Only the
    // directions are generated again, so the edited value stays in place.
    grid.Cell(39, 40).integrationValue = grid.Cell(39, 39).integrationValue;
    FlowFieldGenerator::GenerateFlowField(grid);
    EXPECT_EQ(grid.Cell(40, 40).direction, (Vec2{-1.f, 0.f}));
}

TEST(FlowField, EveryCellHoldsItsCheapestPathAfterEachChangeOfGoal) {
    Meadow meadow;
    FlowFieldGrid& grid = meadow.grid;
    RandomStream random(3);
    for (int tuft = 0; tuft < 1500; ++tuft) meadow.Plant(static_cast<int>(random.Index(60)), tuft % 60);

    // The first goal comes back at the end, so values left over from the goal in between would
    // show.
    for (const FlowFieldCell* goal : {&grid.Cell(0, 59), &grid.Cell(31, 17), &grid.Cell(0, 59)}) {
        grid.CalculateFlowField(*goal);
        for (const FlowFieldCell& cell : grid.cells) {
            float cheapest = &cell == goal ? 0.f : infinity;
            for (const FlowFieldCell* from : FlowFieldGenerator::GetNeighbors(grid, cell)) {
                // The step length and its multiplication have to match the generator's arithmetic,
                // because the values are compared without a tolerance.
                const float length = from->x != cell.x && from->y != cell.y ? 1.414f : 1.f;
                cheapest = std::min(cheapest, from->integrationValue + length * cell.cost);
            }
            ASSERT_EQ(cell.integrationValue, cheapest) << cell.x << ", " << cell.y;
        }
    }
}

TEST(FlowField, APhoneOnlyWorksOutTheCosts) {
    Meadow meadow({.device = DeviceKind::Android});
    meadow.Plant(5, 6);
    meadow.grid.CalculateFlowField(meadow.grid.Cell(10, 10));

    EXPECT_EQ(meadow.grid.Cell(5, 6).cost, 1.25f);
    EXPECT_EQ(meadow.grid.Cell(5, 6).direction, Vec2{});
}

TEST(FlowFieldAgent, GathersSpeedAndIsPushedAwayByANeighbourButNotByOneOnTheSameSpot) {
    Meadow meadow;
    const auto place = [](Vec2 position) -> FlowFieldAgent& {
        Object& enemy = Object::Create("Enemy", position);
        enemy.SetLayer("Enemy");
        enemy.Add<CircleCollider>(0.5f);
        return enemy.Add<FlowFieldAgent>();
    };
    // Two agents on one spot have no direction between them to push along, so the move must stay
    // almost straight up.
    FlowFieldAgent& twin = place({});
    place({});
    twin.Move(10.f, 5.f, {0.f, 1.f});
    EXPECT_NEAR(twin.Host().Position().Length(), 0.02f, 0.0001f);
    EXPECT_GT(twin.Host().Position().y, 0.019f);

    FlowFieldAgent& crowded = place({10.f, 0.f});
    place({10.1f, 0.f});
    // Steered straight up, it can end left of 9.85 only through the push from the neighbour 0.1 to
    // its right.
    crowded.Move(10.f, 50.f, {0.f, 1.f});
    EXPECT_LT(crowded.Host().Position().x, 9.85f);
}

}  // namespace
}  // namespace game
