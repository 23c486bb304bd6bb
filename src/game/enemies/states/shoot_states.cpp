/*
 * Times the shots and builds each pattern. `Execute` adds up physics steps until the reload time
 * is reached and then calls the subclass's `Shoot`, which gets its starting point from
 * `PositionOfChild` and gives each projectile a direction. Plain shots receive a velocity through
 * `Launch`, while the laser variants override `InitProjectile` to start the laser's own routine
 * instead.
 */
#include "game/enemies/states/shoot_states.hpp"

#include "engine/physics/rigid_body.hpp"
#include "game/enemies/enemy_projectile.hpp"
#include "game/enemies/hazards/laser_projectile.hpp"
#include "game/services/audio_manager.hpp"

namespace game {
namespace {

void FireLaser(Object& shot, Vec2 direction) {
    LaserProjectile& laser = shot.Require<LaserProjectile>();
    laser.StartRoutine(laser.ShowHintAndShoot(direction));
}

}  // namespace

void ShootState::Enter() {
    reloadTime = 0.f;
    enemy.Stopped = true;
}

void ShootState::Execute() {
    reloadTime += Time::physicsStep;
    if (reloadTime < enemy.Configuration().rangeAttackReloadTime) return;
    // The overshoot is dropped, not carried over, so each wait is counted from the step that
    // fired.
    reloadTime = 0.f;
    Shoot();
}

Vec2 ShootState::PositionOfChild(Symbol name) const {
    const Object* child = enemy.Host().Child(name);
    // An enemy without such a child shoots from its own position.
    return (child ? *child : enemy.Host()).Position();
}

void ShootState::Launch(Object& shot, Vec2 direction) const {
    shot.Require<RigidBody>().velocity = direction * enemy.Configuration().rangeAttackSpeed;
}

void SingleShootState::Shoot() {
    const Vec2 muzzle = PositionOfChild("AttackCenter");
    Object& shot = EnemyProjectilePool::Take().Host();
    shot.Teleport(muzzle);
    Launch(shot, Direction(muzzle, enemy.Player()->Position()));
    AudioManager::Instance->Play(Sound::EnemyRangeAttack1);
}

void ConeShootState::Shoot() {
    const Vec2 center = PositionOfChild("Center");
    const Vec2 aim = Direction(center, enemy.Player()->Position());
    // Five shots take `i` from -2 to 2. Four take the same range without 0, so at 10 degrees apart
    // they go to -20, -10, 10 and 20.
    for (int i = -(projectileAmount / 2); i <= projectileAmount / 2; ++i) {
        if (i == 0 && projectileAmount % 2 == 0) continue;
        InitProjectile(Instantiate(projectile, center, 0.f), aim.Rotated(static_cast<float>(i * spreadAngle)));
    }
}

void ConeShootStateLaser::InitProjectile(Object& newProjectile, Vec2 direction) { FireLaser(newProjectile, direction); }

void MultiShootState::Shoot() {
    const Vec2 center = PositionOfChild("Center");
    for (int degrees = 0; degrees < 360; degrees += 20) {
        Object& shot = CreateEnemyProjectile().Host();
        shot.Teleport(center);
        InitProjectile(shot, Vec2::FromAngle(static_cast<float>(degrees)));
    }
}

EnemyProjectile& MultiShootState::CreateEnemyProjectile() { return EnemyProjectilePool::Take(); }

EnemyProjectile& MultiShootStateLaser::CreateEnemyProjectile() {
    return Instantiate(projectileTemplate).Require<EnemyProjectile>();
}

void MultiShootStateLaser::InitProjectile(Object& projectile, Vec2 direction) { FireLaser(projectile, direction); }

}  // namespace game
