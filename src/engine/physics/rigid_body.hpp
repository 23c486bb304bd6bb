/// Moves its object in every physics step. There is no gravity and no drag: the velocity stays until someone sets it.
#pragma once

#include <optional>

#include "engine/core/rect.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class RigidBody final : public Component {
public:
    /// World units per second.
    Vec2 velocity;
    /// Its velocity never carries it out of this area: it slides along the edge instead.
    std::optional<Rect> fence;

    Vec2 Position() const { return Host().Position(); }
    void SetPosition(Vec2 position) { Host().SetPosition(position); }

    void EnableStep() override;
    void DisableStep() override;

private:
    friend class PhysicsWorld;

    void Advance(float seconds);

    std::size_t worldSlot = 0;
};

}  // namespace engine
