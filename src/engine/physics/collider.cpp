/*
 * Works out a collider's world shape only when someone asks. Changes of size, offset or place mark
 * the cached shape as stale and, while the collider holds a ticket, tell the PhysicsWorld.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/physics_world.hpp"

namespace engine {

void Collider::SetOffset(Vec2 newOffset) {
    offset = newOffset;
    Reshape();
}

const Shape& Collider::WorldShape() const {
    // A collider that is not running hears of no moves.
    if (shapeIsStale || !IsRunning()) {
        shape = ShapeAt(Host().LocalToWorld());
        shapeIsStale = false;
    }
    return shape;
}

void Collider::EnableStep() {
    shapeIsStale = true;
    PhysicsWorld::Get().Add(*this);
}

void Collider::DisableStep() {
    // Without a ticket there is nothing to take out.
    if (ticket != 0) PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved() { Reshape(); }

void Collider::Reshape() {
    shapeIsStale = true;
    if (ticket != 0) PhysicsWorld::Get().NoteChange(*this);
}

void CircleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

Shape CircleCollider::ShapeAt(const Affine& place) const {
    // Comparing squares first needs only one root. Axis lengths 2 and 3 turn a radius of 0.5 into
    // 1.5.
    const float scale = std::sqrt(std::max(place.xAxis.LengthSquared(), place.yAxis.LengthSquared()));
    return Shape::Circle(place.Point(Offset()), std::abs(radius) * scale);
}

void BoxCollider::SetSize(Vec2 newSize) {
    size = newSize;
    Reshape();
}

Shape BoxCollider::ShapeAt(const Affine& place) const {
    const Vec2 scale{place.xAxis.Length(), place.yAxis.Length()};
    // A width scaled to zero has no direction, so the unit x axis stands in and avoids dividing by
    // zero.
    const Vec2 axis = scale.x > 0.f ? place.xAxis / scale.x : Vec2{1.f, 0.f};
    return Shape::Box(place.Point(Offset()), Vec2{std::abs(size.x), std::abs(size.y)} * scale, axis);
}

}  // namespace engine
