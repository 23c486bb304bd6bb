#include "game/enemies/hazards/laser_projectile.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/enemies/hazards/hint_line.hpp"
#include "game/enemies/hazards/lease.hpp"

namespace game {

Routine LaserProjectile::ShowHintAndShoot(Vec2 projectileDirection) {
    // Turned along its line, so that its box never reaches out of what the warning showed.
    Host().SetRotation(projectileDirection.Angle());
    co_await ShowHint(projectileDirection);

    Host().Require<BoxCollider>().SetEnabled(true);
    Host().Require<RigidBody>().velocity = projectileDirection * configuration->rangeAttackSpeed;
}

Routine LaserProjectile::ShowHint(Vec2 direction) {
    const Lease<HintLine> warning;
    const Vec2 start = Host().Position();
    warning->Init(start, start + direction * configuration->rangeAttackRange, width);
    warning->Line().material = laserMaterial;
    warning->Line().color = gradient;
    co_await Seconds(warningTime);
}

}  // namespace game
