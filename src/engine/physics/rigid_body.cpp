#include "engine/physics/rigid_body.hpp"

#include "engine/physics/physics_world.hpp"

namespace engine {

void RigidBody::EnableStep() { PhysicsWorld::Get().Add(*this); }

void RigidBody::DisableStep() { PhysicsWorld::Get().Remove(*this); }

}  // namespace engine
