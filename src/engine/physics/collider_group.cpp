#include "engine/physics/collider_group.hpp"

namespace engine {
namespace {

/// How far a collider may wander before its place in the tree is renewed: about five steps of a walking figure.
constexpr float slack = 0.3f;

}  // namespace

void ColliderGroup::Add(Collider& collider) {
    collider.groupSlot = members.size();
    members.push_back(&collider);
    NoteChange(collider);
}

void ColliderGroup::Remove(Collider& collider) {
    if (collider.groupSlot < changedCount) Swap(collider.groupSlot, --changedCount);
    Swap(collider.groupSlot, members.size() - 1);
    members.pop_back();
    LeaveTree(collider);
}

void ColliderGroup::NoteChange(Collider& collider) {
    if (collider.groupSlot >= changedCount) Swap(collider.groupSlot, changedCount++);
}

void ColliderGroup::Swap(std::size_t slotA, std::size_t slotB) {
    std::swap(members[slotA], members[slotB]);
    members[slotA]->groupSlot = slotA;
    members[slotB]->groupSlot = slotB;
}

void ColliderGroup::UpdateTree() {
    for (std::size_t slot = 0; slot < changedCount; ++slot) {
        Collider& collider = *members[slot];
        const Rect bounds = collider.Bounds();
        if (collider.treeNode != b2_nullNode && tree.GetFatAABB(collider.treeNode).Contains(BoxOf(bounds))) continue;

        LeaveTree(collider);
        // One place that is not a number would spoil the boxes of all nodes above it.
        if (BoxOf(bounds).IsValid()) collider.treeNode = tree.CreateProxy(BoxOf(bounds.Grown(slack)), &collider);
    }
    changedCount = 0;
}

void ColliderGroup::LeaveTree(Collider& collider) {
    if (collider.treeNode != b2_nullNode) tree.DestroyProxy(std::exchange(collider.treeNode, b2_nullNode));
}

}  // namespace engine
