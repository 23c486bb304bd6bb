/*
 * Moves the registered bodies, finds the colliders that overlap and settles the result once per
 * step. Colliders sit in one group per layer, and the groups of layers allowed to meet are
 * searched against each other. A pair with a trigger goes to the contact list, while a solid pair
 * waits in a list of its own until the whole search is over and is then pushed apart. Contacts are
 * delivered last, when the bodies have come to rest for this step.
 */
#include "engine/physics/physics_world.hpp"

#include <bit>
#include <stdexcept>

#include "engine/scene/time.hpp"

namespace engine {
namespace {

PhysicsWorld* current = nullptr;

RigidBody* MovingBodyOf(const Collider& collider) {
    RigidBody* body = collider.Host().GetInParent<RigidBody>();
    return body && body->IsRunning() ? body : nullptr;
}

}  // namespace

PhysicsWorld::PhysicsWorld() { current = this; }

PhysicsWorld::~PhysicsWorld() { current = nullptr; }

PhysicsWorld& PhysicsWorld::Get() {
    if (!current) throw std::logic_error("There is no physics system");
    return *current;
}

void PhysicsWorld::SetLayersMeet(Layer a, Layer b, bool meet) {
    // Erasing both orders keeps a pair from being listed twice, which would search it twice.
    std::erase(meetings, std::pair(a, b));
    std::erase(meetings, std::pair(b, a));
    if (meet) meetings.emplace_back(a, b);
}

void PhysicsWorld::Add(Collider& collider) {
    // Tickets start at 1 and grow with each enabling, so 0 can mark a collider that is not in the
    // world.
    collider.ticket = ++lastTicket;
    // The layer is kept as it was on entry, so Remove finds the same group even if the object has
    // changed layer since.
    collider.layer = collider.Host().GetLayer();
    GroupOf(collider.layer).Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    GroupOf(collider.layer).Remove(collider);
    contacts.EndAllOf(collider, std::exchange(collider.ticket, 0));
}

void PhysicsWorld::Add(RigidBody& body) {
    body.worldSlot = bodies.size();
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    // The last body fills the gap: of slots 0 to 3, removing 1 moves 3 into 1. Its stored slot
    // must follow, or its own removal would hit another body.
    bodies[body.worldSlot] = bodies.back();
    bodies[body.worldSlot]->worldSlot = body.worldSlot;
    bodies.pop_back();
}

void PhysicsWorld::Step() {
    for (RigidBody* body : bodies) body->Advance(Time::physicsStep);

    for (const auto& [a, b] : meetings) FindPairs(GroupOf(a), GroupOf(b));
    for (const auto& [a, b] : solidPairs) PushApart(*a, *b);
    solidPairs.clear();

    contacts.Deliver();
}

void PhysicsWorld::FindPairs(ColliderGroup& a, ColliderGroup& b) {
    // Keeping a tree costs more than searching one, so the many search the few.
    if (a.Members().size() < b.Members().size()) return FindPairs(b, a);
    if (b.Members().empty()) return;

    for (Collider* seeker : a.Members()) {
        b.ForEachOverlapping(seeker->WorldShape(), [&](Collider& other) {
            // Within one group a pair turns up from both sides, and a collider finds itself. The
            // lower ticket keeps the pair: 3 finding 5 counts, 5 finding 3 or 5 does not.
            const bool foundFromBothSides = &a == &b && other.ticket <= seeker->ticket;
            if (foundFromBothSides || &other.Host() == &seeker->Host()) return;

            if (seeker->trigger || other.trigger) {
                contacts.Found(*seeker, other);
            } else {
                solidPairs.emplace_back(seeker, &other);
            }
        });
    }
}

void PhysicsWorld::PushApart(Collider& a, Collider& b) {
    RigidBody* bodyA = MovingBodyOf(a);
    RigidBody* bodyB = MovingBodyOf(b);
    const std::optional<Vec2> way = Separation(a.WorldShape(), b.WorldShape());
    // Shapes are measured anew, as an earlier push may have parted them. Equal bodies mean two
    // immovable colliders or two of the same body.
    if (!way || bodyA == bodyB) return;

    // The way leads a out of b, so b takes its share backwards: with (0.4, 0) and two bodies, a
    // moves by 0.2 and b by -0.2.
    const Vec2 share = bodyA && bodyB ? *way * 0.5f : *way;
    if (bodyA) bodyA->SetPosition(bodyA->Position() + share);
    if (bodyB) bodyB->SetPosition(bodyB->Position() - share);
}

std::vector<Collider*> PhysicsWorld::Query(const Shape& area, LayerMask layers) {
    std::vector<Collider*> found;
    if (!spareLists.empty()) {
        found = std::move(spareLists.back());
        spareLists.pop_back();
    }

    // Each round takes the lowest set bit as a group's index and clears it: 0b1010 visits group 1,
    // then 3.
    for (std::uint32_t bits = layers.Bits(); bits != 0; bits &= bits - 1) {
        ColliderGroup& group = groups[static_cast<std::size_t>(std::countr_zero(bits))];
        group.ForEachOverlapping(area, [&](Collider& collider) { found.push_back(&collider); });
    }
    // The shape of a tree depends on when it was searched, and the result must not.
    std::ranges::sort(found, {}, &Collider::ticket);
    return found;
}

void PhysicsWorld::Recycle(std::vector<Collider*> list) {
    // Clearing keeps the capacity, which is what the next query reuses.
    list.clear();
    spareLists.push_back(std::move(list));
}

}  // namespace engine
