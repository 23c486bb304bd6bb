/// The two kinds of fluid, which differ in where their dye drips in.
#pragma once

#include "game/arena/fluid_base.hpp"

namespace game::Fluids {

/// One point to the unit, one unit outside the arena: the left edge, then the right, the top and the bottom.
struct BorderSpawnPoints : std::vector<FluidSpawn> {
    BorderSpawnPoints();
};

/// Ink that creeps in from all round the arena. Its object lies on the origin.
class BorderFluid : public FluidBase {
public:
    void Prepare() override;
};

/// Ink that wells from its own object, and trails it when it moves.
class CharacterFluid : public FluidBase {
public:
    void Prepare() override;
};

}  // namespace game::Fluids
