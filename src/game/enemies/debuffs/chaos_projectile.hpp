/// A bolt that bursts from an enemy who died under chaos. It hurts every enemy it passes through.
#pragma once

#include "game/services/pool.hpp"

namespace game {

class ChaosProjectile : public Component {
public:
    void SetDirection(Vec2 dir) { direction = dir.Normalized(); }
    /// The base damage only sizes the floating number.
    void SetDamage(int pDamage, int bDamage);

    void EnableStep() override { lifeTime = 0.8f; }
    void FrameStep() override;
    void OnContact(Collider& other) override;

    float speed = 8.f;

private:
    int baseDamage = 0;
    Vec2 direction;
    float lifeTime = 0.f;
    int projectileDamage = 0;
};

using ChaosProjectilePool = Pool<ChaosProjectile>;

}  // namespace game
