/// The area by which an object touches others and is found by queries. It follows its object's place, turn, scale and
/// mirroring, and belongs to the layer that the object has when the collider is enabled.
#pragma once

#include <cstdint>

#include "engine/physics/shape.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Collider : public Component {
public:
    /// A trigger lets others through and reports them with `OnContact` and `OnContactEnd`, on both objects. Two solid
    /// colliders report nothing, and push apart whichever of them has a `RigidBody`.
    bool trigger = false;

    /// From the object's origin to the middle of the shape, in the object's own units.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 newOffset);

    const Shape& WorldShape() const;
    Vec2 Center() const { return WorldShape().center; }
    Rect Bounds() const { return WorldShape().Bounds(); }

    void EnableStep() final;
    void DisableStep() final;
    void OnMoved() final;

protected:
    explicit Collider(Vec2 localOffset) : offset(localOffset) {}

    /// To be called when the size changes.
    void Reshape();

private:
    friend class ColliderGroup;
    friend class ContactList;
    friend class PhysicsWorld;

    virtual Shape ShapeAt(const Affine& place) const = 0;

    Vec2 offset;
    mutable Shape shape;
    mutable bool shapeIsStale = true;

    Layer layer;
    std::uint64_t ticket = 0;  // drawn anew at each enabling, 0 while disabled; orders contacts and query results
    std::size_t groupSlot = 0;
    int treeNode = -1;
    int contactCount = 0;
};

/// Under an uneven scale it stays a circle, and takes the larger factor.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float localRadius, Vec2 localOffset = {}) : Collider(localOffset), radius(localRadius) {}

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    Shape ShapeAt(const Affine& place) const override;

    float radius;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 localSize, Vec2 localOffset = {}) : Collider(localOffset), size(localSize) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);

private:
    Shape ShapeAt(const Affine& place) const override;

    Vec2 size;
};

}  // namespace engine
