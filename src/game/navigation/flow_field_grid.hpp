/// The grid over the arena in which every cell points the way to the player. It sits on the object "FlowField".
#pragma once

#include <vector>

#include "engine/render/tilemap.hpp"
#include "game/navigation/flow_field_cell.hpp"

namespace game {

class FlowFieldGrid : public Component {
public:
    static inline Ref<FlowFieldGrid> Instance;
    static constexpr float cellSize = 1.f;

    int height = 0;
    int width = 0;
    /// Their tiles mark costly ground. They are read once, for the first field.
    std::vector<Ref<Tilemap>> tilemap;
    /// Column after column.
    std::vector<FlowFieldCell> cells;

    /// Points the cells towards `goal`. On a phone only the costs are ever worked out.
    void CalculateFlowField(const FlowFieldCell& goal);

    FlowFieldCell& Cell(int x, int y) { return cells[static_cast<std::size_t>(x * height + y)]; }
    /// A position outside the arena gives the nearest cell of its edge.
    FlowFieldCell& GetCellFromWorldPosition(Vec2 worldPos);
    /// The middle of a cell.
    Vec2 GetWorldPosition(int x, int y) const;

    /// Numbers the agents of this scene, whatever else has been created in between.
    int NextAgentNumber() { return ++agentCount; }

    void CreateStep() override;

private:
    friend class FlowFieldGenerator;

    Vec2 HalfExtent() const { return Vec2{static_cast<float>(width), static_cast<float>(height)} * cellSize / 2.f; }

    bool flowFieldInitialized = false;
    const FlowFieldCell* currentGoal = nullptr;
    int agentCount = 0;
    std::vector<FlowFieldCell*> frontier, nextFrontier;  // kept, so that a rebuild allocates nothing
};

}  // namespace game
