/// Butterflies that wander the arena and fly off when the player touches them. They draw only on the random numbers
/// of the looks, so a run is the same with and without them.
#pragma once

#include <vector>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/animator.hpp"
#include "game/prelude.hpp"

namespace game {

class ButterflySpawner : public Component {
public:
    /// Its sprites named "butterflyBody" and "butterflyShadow" turn black; the others are the wings.
    Template butterflyTemplate;
    int butterflyCount = 20;
    Vec2 spawnAreaMin;
    Vec2 spawnAreaMax;

    void Prepare() override { SpawnButterflies(); }

private:
    static constexpr Color baseColor = Color::Hex(0x309ba1);

    void SpawnButterflies();
    static Color GetRandomizedBaseColor(Color color);
    static void ApplyColorToButterfly(Object& butterfly, Color color);
    static void RandomizeScale(Object& butterfly);
    static void SetBlackColorForSpecialParts(Object& butterfly);
};

/// Needs a rigid body and a trigger on its object. The art faces left.
class ButterflyMovement : public Component {
public:
    float minWanderTime = 1.f;
    float maxWanderTime = 10.f;
    float fleeDistance = 10.f;
    float speed = 2.f;

    void Prepare() override;
    void FrameStep() override;
    void OnContact(Collider& other) override;

private:
    void FaceFlightDirection();

    std::vector<Ref<Animator>> animators;
    Vec2 destination;
    Vec2 direction;
    Ref<RigidBody> rb;
    float timer = 0.f;
    float wanderTimer = 0.f;
};

}  // namespace game
