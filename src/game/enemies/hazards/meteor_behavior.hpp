/// A meteor that falls from the upper right onto the point where it was placed, and leaves an object there.
#pragma once

#include "game/prelude.hpp"

namespace game {

class MeteorBehavior : public Component {
public:
    static constexpr float flightDuration = 4.f;

    void Prepare() override;
    void FrameStep() override;
    void OnRemoved() override { Destroy(targetMarkerInstance); }

    Template explosionParticles;
    Vec2 targetPosition;
    float speed = 15.f;
    /// Optional.
    Template targetMarkerTemplate;
    Template spawnTemplate;

private:
    Vec2 Velocity() const { return direction.Rotated(Host().Rotation()) * speed; }
    void Explode();

    Vec2 direction{0.f, -1.f};  // in its own turned frame
    bool hasExploded = false;
    Ref<Object> targetMarkerInstance;
    float timer = 0.f;
};

}  // namespace game
