/// Remembers which colliders touch, so that each entry and each exit is reported once. Private to the physics.
#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class ContactList {
public:
    /// Notes that two colliders overlap in this step.
    void Found(Collider& a, Collider& b);
    /// Reports what changed against the last step: first the exits, then the entries, each ordered by how long the
    /// colliders have been enabled. The callbacks may do anything to the scene.
    void Deliver();
    /// Ends the contacts that a collider had under `ticket` at once, while it is still there to be named.
    void EndAllOf(const Collider& collider, std::uint64_t ticket);

private:
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> tickets;
        Collider* first;
        Collider* second;
        bool overlapping = true;
        bool firstKnows = false;
        bool secondKnows = false;
        bool over = false;
    };

    void MergeFound();
    static void Begin(Contact& contact);
    static void End(Contact& contact);

    // All are sorted by tickets. Callbacks only ever mark a contact as over, so references to one stay good.
    std::vector<Contact> contacts;
    std::vector<Contact> found;
    std::vector<Contact> merged;
};

}  // namespace engine
