/// The enabled colliders of one layer, with a Box2D tree to search them by. The tree is only brought up to date when it
/// is searched, so hundreds of projectiles that nobody looks for cost no tree work at all. Private to the physics.
#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class ColliderGroup {
public:
    const std::vector<Collider*>& Members() const { return members; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(Collider& collider);

    /// Calls `visit(Collider&)` for each member that overlaps the area. `visit` must leave the colliders alone.
    template <class Visit>
    void ForEachOverlapping(const Shape& area, Visit visit) {
        struct Search {
            bool QueryCallback(int node) {
                Collider& member = *static_cast<Collider*>(tree.GetUserData(node));
                if (Overlap(area, member.WorldShape())) visit(member);
                return true;
            }

            const b2DynamicTree& tree;
            const Shape& area;
            Visit& visit;
        };

        if (changedCount > 0) UpdateTree();
        Search search{tree, area, visit};
        tree.Query(&search, BoxOf(area.Bounds()));
    }

private:
    static b2AABB BoxOf(const Rect& rect) { return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}}; }

    void Swap(std::size_t slotA, std::size_t slotB);
    void UpdateTree();
    void LeaveTree(Collider& collider);

    std::vector<Collider*> members;  // those that changed since the tree last saw them come first
    std::size_t changedCount = 0;
    b2DynamicTree tree;
};

}  // namespace engine
