/// All enabled bodies and colliders. Private to the physics.
///
/// Box2D lends its tree and its shape tests, but not its world: nothing here has mass, most things are moved by the
/// rules, and a Box2D world would report a contact one step late and rebuild a fixture for every change of scale.
#pragma once

#include <array>

#include "engine/physics/collider_group.hpp"
#include "engine/physics/contact_list.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// Throws when there is no `PhysicsSystem`.
    static PhysicsWorld& Get();

    void SetLayersMeet(Layer a, Layer b, bool meet);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(Collider& collider) { GroupOf(collider.layer).NoteChange(collider); }
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void Step();

    /// Hand the list back through `Recycle`, and no later query allocates.
    std::vector<Collider*> Query(const Shape& area, LayerMask layers);
    void Recycle(std::vector<Collider*> list);

private:
    ColliderGroup& GroupOf(Layer layer) { return groups[static_cast<std::size_t>(layer.Index())]; }
    void FindPairs(ColliderGroup& a, ColliderGroup& b);
    static void PushApart(Collider& a, Collider& b);

    std::array<ColliderGroup, Layer::capacity> groups;
    std::vector<std::pair<Layer, Layer>> meetings;
    std::vector<RigidBody*> bodies;
    ContactList contacts;
    std::vector<std::pair<Collider*, Collider*>> solidPairs;
    std::vector<std::vector<Collider*>> spareLists;
    std::uint64_t lastTicket = 0;
};

}  // namespace engine
