/// Sets off explosions near the player. A marker warns first, so that an attentive player can always step away.
/// Markers and explosions go when the spawner does.
#pragma once

#include "game/prelude.hpp"

namespace game {

class ExplosionSpawner : public Component {
public:
    /// Does nothing when the target is gone.
    void SpawnExplosionNearPlayer(const Object* target);
    void SpawnMultipleExplosionsNearPlayer();

    Template warningTemplate;
    /// Hurts by its own collider and contact damage, and lasts as long as its particles.
    Template explosionTemplate;
    float warningDuration = 1.2f;
    float minDistanceFromPlayer = 3.f;
    float maxDistanceFromPlayer = 6.f;
    // Both are for `SpawnMultipleExplosionsNearPlayer`.
    int numberOfExplosions = 5;
    Ref<Object> player;

private:
    Routine SpawnExplosionWithWarning(Vec2 spawnPos);
};

}  // namespace game
