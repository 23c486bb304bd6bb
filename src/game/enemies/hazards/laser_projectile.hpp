/// A shot that shows its line before it flies. Its object carries a rigid body and a box collider, which is off until
/// then. The configuration gives the line's length and the speed.
#pragma once

#include "engine/render/gradient.hpp"
#include "engine/render/material.hpp"
#include "game/enemies/enemy_collision_damage.hpp"

namespace game {

class LaserProjectile : public EnemyCollisionDamage {
public:
    static constexpr float warningTime = 0.5f;
    /// Of the warning line, and so of the shot.
    static constexpr float width = 0.5f;

    using EnemyCollisionDamage::EnemyCollisionDamage;

    Routine ShowHintAndShoot(Vec2 projectileDirection);

    // The look of the warning line.
    Material laserMaterial = Material::Unlit();
    Gradient gradient = Color::White();

private:
    Routine ShowHint(Vec2 direction);
};

}  // namespace game
