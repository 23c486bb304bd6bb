/// One square of the navigation grid.
#pragma once

#include "game/prelude.hpp"

namespace game {

struct FlowFieldCell {
    /// The cost of a cell that no path enters.
    static constexpr float impassable = std::numeric_limits<float>::max();

    FlowFieldCell(int column, int row) : x(column), y(row) {}

    /// Of entering the cell; above 1 in tall grass.
    float cost = 1.f;
    /// One step closer to the goal; zero in the goal itself.
    Vec2 direction;
    /// The cost of the cheapest path from the goal.
    float integrationValue = static_cast<float>(std::numeric_limits<int>::max());
    /// Counted from the arena's bottom left corner.
    int x;
    int y;
    /// Waits for its turn while a field is being built.
    bool queued = false;
};

}  // namespace game
