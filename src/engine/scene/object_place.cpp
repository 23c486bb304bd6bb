// Where an object is, for the rules and for drawing.

#include "engine/scene/object.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

/// Nothing travels this far in one physics step, so a longer move is a jump and is not drawn as a glide.
constexpr float longestGlide = 3.f;

}  // namespace

void Object::SetLocalPosition(Vec2 position) {
    if (position == localPosition) return;

    const std::uint64_t step = Time::PhysicsStepCount();
    // A move outside a physics step, or in the step in which the object snapped, cancels the
    // glide, so it is drawn at its real place.
    if (!Time::InPhysicsStep() || snapStep == step) {
        glideStep = 0;
    } else if (glideStep != step) {
        // Only the first move of a step records the start: going from 0 to 1 and then to 2 within
        // one step glides from 0.
        glideStep = step;
        glideStart = localPosition;
    }
    localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
    if (degrees == localRotation) return;
    localRotation = degrees;
    MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkMoved();
}

float Object::Rotation() const {
    if (!parent) return localRotation;
    // Under a mirrored parent a local turn runs the other way: parent 30 and local 10 give 20, not
    // 40.
    return parent->Rotation() + (parent->LocalToWorld().Mirrors() ? -localRotation : localRotation);
}

Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->LocalToWorld().Inverse().Point(position) : position);
}

void Object::SetRotation(float degrees) {
    const float turn = degrees - (parent ? parent->Rotation() : 0.f);
    SetLocalRotation(parent && parent->LocalToWorld().Mirrors() ? -turn : turn);
}

void Object::Teleport(Vec2 position) {
    // Must be noted before the move, which compares it with the current step; later moves in the
    // same step then do not glide either.
    snapStep = Time::PhysicsStepCount();
    glideStep = 0;
    SetPosition(position);
}

const Affine& Object::LocalToWorld() const {
    if (localToWorldIsStale) {
        const Affine local = Affine::From(localPosition, localRotation, localScale);
        // Asks the parent first, which refreshes its own stale matrix, so a chain of moved
        // ancestors is recomputed from the top down.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        localToWorldIsStale = false;
    }
    return localToWorld;
}

Affine Object::DrawnToWorld() const {
    Affine drawn = LocalToWorld();
    drawn.origin += DrawOffset();
    return drawn;
}

Vec2 Object::DrawOffset() const {
    if (const Object* leader = glideLeader) return leader->DrawOffset();

    Vec2 offset;
    const Vec2 back = glideStart - localPosition;
    if (glideStep != 0 && glideStep == Time::PhysicsStepCount() && back.Length() < longestGlide) {
        // After a step from 0 to 1, a fraction of 0.25 gives -1 * 0.75, so the object is drawn at
        // 0.25.
        offset = back * (1.f - Time::StepFraction());
    }
    return parent ? parent->DrawOffset() + parent->LocalToWorld().Vector(offset) : offset;
}

void Object::MarkMoved() {
    // Set before the watchers run, so that one asking for the world position gets the new one.
    localToWorldIsStale = true;
    for (Component* watcher : moveWatchers) {
        if (watcher->running) watcher->OnMoved();
    }
    for (Object& child : children) child.MarkMoved();
}

}  // namespace engine
