/*
 * Aims at the closest enemy in range and turns each attack into a fan of pooled projectiles.
 * FrameStep picks the target anew every frame and hands it on even when it is empty; only the
 * turning is skipped then. ExecuteAttack spreads the shots, and SpawnProjectile launches each one.
 */
#include "game/combat/ranged_attack.hpp"

#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/audio_manager.hpp"

namespace game {

void RangedAttack::FrameStep() {
    target = FindClosestEnemyInRange();
    PrepareAttack(target);
    if (target) RotateTowards(*target);
    AttackIfPossible(target);
}

int RangedAttack::InstanceProjectileAmount() const { return GameSettings::Instance().projectileAmount; }

void RangedAttack::ExecuteAttack(Object& enemy, Object&) {
    animator->SetTrigger(isAttack);

    const Vec2 aim = Direction(spawnPoint->Position(), enemy.Position());
    const int amount = InstanceProjectileAmount();
    const int spread = GameSettings::Instance().projectileSpreadAngle;
    // Centres the fan on the aim: 4 shots with a spread of 10 start at -15 and go on to -5, 5 and
    // 15.
    const float firstAngle = static_cast<float>((amount - 1) * spread) * -0.5f;
    for (int i = 0; i < amount; ++i) {
        SpawnProjectile(aim.Rotated(firstAngle + static_cast<float>(spread * i)), *spawnPoint);
    }
}

void RangedAttack::SpawnProjectile(Vec2 direction, const Object& from) {
    ProjectileFlight& projectile = TakeProjectile();
    projectile.Host().Teleport(from.Position());
    // Goes after the teleport, because it records the start position, and before the velocity and
    // ReturnTarget are set, because it clears both.
    projectile.InitializeProjectile();
    projectile.TurnAlong(direction);
    projectile.body->velocity = direction * AttackManager::calculateProjectileSpeed();
    projectile.ReturnTarget = Host();

    if (attackParticles) Instantiate(attackParticles, from.Position(), direction.Angle());
}

void FaustGottesAttack::EnableStep() {
    Attack::EnableStep();
    AudioManager::Instance->Play(Sound::FaustGottesOnEnable);
    if (rainfall) rainfallInstance = Instantiate(rainfall, Host().Position(), 0.f);
}

}  // namespace game
