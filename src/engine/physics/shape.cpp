/*
 * Hands shapes to Box2D's collision functions and turns the resulting manifold into a yes or no,
 * or into a push. Box2D has no function for a circle against a box in that order, so both public
 * tests swap such a pair first, and Separation turns the answer round again.
 */
#include "engine/physics/shape.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {
namespace {

b2Transform PlaceOf(const Shape& shape) {
    b2Transform place;
    place.p.Set(shape.center.x, shape.center.y);
    // The axis already holds the cosine and sine of the turn, so it must have length 1.
    place.q.c = shape.axis.x;
    place.q.s = shape.axis.y;
    return place;
}

float RadiusOf(const Shape& shape) { return shape.kind == Shape::Kind::Circle ? shape.halfSize.x : 0.f; }

b2CircleShape CircleOf(const Shape& shape) {
    b2CircleShape circle;
    circle.m_radius = RadiusOf(shape);
    return circle;
}

b2PolygonShape BoxOf(const Shape& shape) {
    b2PolygonShape box;
    // A box with no width or height keeps a sliver of size, so that its polygon does not collapse.
    box.SetAsBox(std::max(shape.halfSize.x, b2_epsilon), std::max(shape.halfSize.y, b2_epsilon));
    box.m_radius = 0.f;  // no skin: a warning covers exactly what will hurt
    return box;
}

/// Box2D wants the box first.
bool IsInOrder(const Shape& a, const Shape& b) { return a.kind == Shape::Kind::Box || b.kind == Shape::Kind::Circle; }

b2Manifold Collide(const Shape& a, const Shape& b) {
    b2Manifold manifold;
    if (a.kind == Shape::Kind::Circle) {
        const b2CircleShape first = CircleOf(a), second = CircleOf(b);
        b2CollideCircles(&manifold, &first, PlaceOf(a), &second, PlaceOf(b));
    } else if (b.kind == Shape::Kind::Circle) {
        const b2PolygonShape box = BoxOf(a);
        const b2CircleShape circle = CircleOf(b);
        b2CollidePolygonAndCircle(&manifold, &box, PlaceOf(a), &circle, PlaceOf(b));
    } else {
        const b2PolygonShape first = BoxOf(a), second = BoxOf(b);
        b2CollidePolygons(&manifold, &first, PlaceOf(a), &second, PlaceOf(b));
    }
    return manifold;
}

}  // namespace

Rect Shape::Bounds() const {
    const Vec2 lean{std::abs(axis.x), std::abs(axis.y)};
    // Half size (2, 1) along axis (0.6, 0.8) reaches (2, 2.2). A circle's axis is (1, 0), which
    // gives its radius both ways.
    const Vec2 reach{lean.x * halfSize.x + lean.y * halfSize.y, lean.y * halfSize.x + lean.x * halfSize.y};
    return {center - reach, center + reach};
}

bool Overlap(const Shape& a, const Shape& b) {
    if (!a.Bounds().Overlaps(b.Bounds())) return false;
    return (IsInOrder(a, b) ? Collide(a, b) : Collide(b, a)).pointCount > 0;
}

std::optional<Vec2> Separation(const Shape& a, const Shape& b) {
    if (!IsInOrder(a, b)) {
        const std::optional<Vec2> reverse = Separation(b, a);
        return reverse ? std::optional(-*reverse) : std::nullopt;
    }

    const b2Manifold manifold = Collide(a, b);
    if (manifold.pointCount == 0) return std::nullopt;

    b2WorldManifold contact;
    contact.Initialize(&manifold, PlaceOf(a), RadiusOf(a), PlaceOf(b), RadiusOf(b));
    // The normal points from a to b and the separation is negative in an overlap, so the product
    // leads a away from b. Circles of radius 1 at x = 0 and x = 1.5 have a gap of -0.5, which
    // moves a by (-0.5, 0). The lowest value is the deepest point.
    const float gap = *std::min_element(contact.separations, contact.separations + manifold.pointCount);
    return Vec2{contact.normal.x, contact.normal.y} * gap;
}

}  // namespace engine
