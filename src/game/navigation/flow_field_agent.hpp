/// Steers an enemy: along a given direction, with a slow wobble, and away from its neighbours.
#pragma once

#include "game/navigation/flow_field_grid.hpp"

namespace game {

class FlowFieldAgent : public Component {
public:
    /// Enemies whose colliders reach this near the agent's feet push it away.
    float repulsionRadius = 0.3f;
    float repulsionStrength = 0.2f;

    /// Throws in a scene without a grid.
    FlowFieldGrid& Grid() const { return *grid; }

    /// One physics step. The higher the acceleration, the sooner the velocity follows.
    void Move(float moveSpeed, float acceleration, Vec2 directionNormalized);

    void CreateStep() override;

private:
    Vec2 Wobble() const;
    Vec2 Repulsion() const;

    LayerMask enemyLayer;
    int seed = 0;
    Vec2 velocity;  // survives a stay in the pool
    Ref<FlowFieldGrid> grid;
};

}  // namespace game
