/*
 * Works back from the landing point to a start in the air, then flies for a fixed time and
 * explodes.
 */
#include "game/enemies/hazards/meteor_behavior.hpp"

namespace game {

void MeteorBehavior::Prepare() {
    Host().SetRotation(-45.f);
    targetPosition = Host().Position();
    // The rotation must be set first, as `Velocity` reads it. At speed 15 the start is about 42.4
    // units right and 42.4 up.
    Host().Teleport(targetPosition - Velocity() * flightDuration);
    if (targetMarkerTemplate) targetMarkerInstance = Instantiate(targetMarkerTemplate, targetPosition, 0.f);
}

void MeteorBehavior::FrameStep() {
    if (hasExploded) return;
    Host().SetPosition(Host().Position() + Velocity() * Time::Delta());
    timer += Time::Delta();
    if (timer >= flightDuration) Explode();
}

void MeteorBehavior::Explode() {
    Instantiate(explosionParticles, Host().Position());
    Destroy(targetMarkerInstance);
    Destroy(Host());
    Instantiate(spawnTemplate, Host().Position(), 0.f);
    hasExploded = true;
}

}  // namespace game
