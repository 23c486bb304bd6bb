/*
 * Each explosion is one routine: marker, wait, blast, and a short harmful spell at its start. The
 * point is fixed when the routine starts, so the blast does not follow a target that moves on
 * during the warning.
 */
#include "game/enemies/hazards/explosion_spawner.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"

namespace game {
namespace {

constexpr float harmfulTime = 0.1f;
constexpr float lifetimeWithoutParticles = 2.f;

}  // namespace

void ExplosionSpawner::SpawnExplosionNearPlayer(const Object* target) {
    if (!target) return;
    // Normalized, so that the distance comes from the configured range alone.
    const Vec2 direction = Random::InsideUnitCircle().Normalized();
    const float distance = Random::Range(minDistanceFromPlayer, maxDistanceFromPlayer);
    StartRoutine(SpawnExplosionWithWarning(target->Position() + direction * distance));
}

void ExplosionSpawner::SpawnMultipleExplosionsNearPlayer() {
    for (int i = 0; i < numberOfExplosions; ++i) SpawnExplosionNearPlayer(player);
}

Routine ExplosionSpawner::SpawnExplosionWithWarning(Vec2 spawnPos) {
    const Ref<Object> marker = Instantiate(warningTemplate, spawnPos, 0.f, &Host());
    co_await Seconds(warningDuration);

    Destroy(marker);
    Object& explosion = Instantiate(explosionTemplate, spawnPos);
    explosion.SetParent(&Host());
    // Kept as a `Ref` and tested again after the wait, since particles shorter than the harmful
    // time would take the explosion away first.
    const Ref<Collider> collider = explosion.Get<Collider>();
    if (collider) collider->SetEnabled(true);
    const auto* particles = explosion.Get<ParticleSystem>();
    Destroy(explosion, particles ? particles->TotalDuration() : lifetimeWithoutParticles);
    co_await Seconds(harmfulTime);

    if (collider) collider->SetEnabled(false);
}

}  // namespace game
