/*
 * Joins the physics world while enabled, and moves by its velocity in each step.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/physics_world.hpp"

namespace engine {

void RigidBody::EnableStep() { PhysicsWorld::Get().Add(*this); }

void RigidBody::DisableStep() { PhysicsWorld::Get().Remove(*this); }

void RigidBody::Advance(float seconds) {
    // A resting body is left alone, even outside its fence.
    if (velocity == Vec2{}) return;
    const Vec2 next = Position() + velocity * seconds;
    // Clamping each axis by itself leaves the other free, hence the slide.
    SetPosition(fence ? Vec2{Clamp(next.x, fence->min.x, fence->max.x), Clamp(next.y, fence->min.y, fence->max.y)}
                      : next);
}

}  // namespace engine
