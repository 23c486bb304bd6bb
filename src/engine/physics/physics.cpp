/*
 * Forwards the public physics calls to the PhysicsWorld, which PhysicsSystem owns and steps.
 */
#include "engine/physics/physics.hpp"

#include "engine/physics/physics_world.hpp"

namespace engine {

PhysicsSystem::PhysicsSystem() : world(std::make_unique<PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Simulate() { world->Step(); }

Overlaps::Overlaps(const Shape& area, LayerMask layers) : found(PhysicsWorld::Get().Query(area, layers)) {}

// Hands the borrowed list back to the world.
Overlaps::~Overlaps() { PhysicsWorld::Get().Recycle(std::move(found)); }

void Physics::SetLayersMeet(Layer a, Layer b, bool meet) { PhysicsWorld::Get().SetLayersMeet(a, b, meet); }

Collider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    // A circle of radius zero stands for the point; the loop returns the longest enabled hit.
    for (Collider& collider : OverlapCircle(point, 0.f, layers)) return &collider;
    return nullptr;
}

}  // namespace engine
