/*
 * A strike starts the animation and switches the blade's collider and trails on. The end of a
 * swing is reported through `MeleeWeaponAnimationHandler`, which sets a flag, and the next
 * `FrameStep` either turns to the target and carries on or ends the attack. `MeleeAttackStab` uses
 * the same cycle but moves the weapon with tweens.
 */
#include "game/combat/melee_attack.hpp"

#include "engine/render/trail_renderer.hpp"
#include "game/combat/melee_weapon.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void MeleeAttack::FrameStep() {
    target = FindClosestEnemyInRange();
    // Reading the flag also clears it, so each reported end is acted on once.
    const bool swingEnded = std::exchange(terminateAttackIfNoEnemyInRange, false);
    // A swing under way keeps its direction, even when the nearest enemy changes.
    if (target && (!isAttacking || swingEnded)) RotateTowards(*target);
    if (!target && swingEnded) TerminateAttack();
    AttackIfPossible(target);
}

void MeleeAttack::DisableStep() {
    terminateAttackIfNoEnemyInRange = false;
    TerminateAttack();
}

void MeleeAttack::ExecuteAttack(Object&, Object&) {
    isAttacking = true;
    // The animation keeps pace with the strikes: at an attack speed of 2 it plays twice as fast.
    // `TerminateAttack` sets it back to 1.
    animator->speed = AttackManager::calculateAttackSpeed();
    ActivateAttackAnimation();
    // Shared by all attacks, so it is written again with each strike.
    AttackManager::knockBackRange = weapon->baseKnockBackRange;
    EnableCollider(true);
    EnableTrails(true);
}

void MeleeAttack::TerminateAttack() {
    EnableCollider(false);
    EnableTrails(false);
    ResetTimeSinceLastAttack();
    isAttacking = false;
    DeactivateAttackAnimation();
    animator->speed = 1.f;
}

Object& MeleeAttack::WeaponObject() const {
    // Inactive children are included, because `DisableStep` also comes through here and the blade
    // may already be inactive.
    const MeleeWeapon* blade = Host().GetInChildren<MeleeWeapon>(Include::Inactive);
    if (!blade) throw std::logic_error("a melee attack needs a MeleeWeapon among its children");
    return blade->Host();
}

void MeleeAttack::EnableCollider(bool enable) { WeaponObject().Require<Collider>().SetEnabled(enable); }

void MeleeAttack::EnableTrails(bool enable) {
    WeaponObject().ForEachInChildren<TrailRenderer>([enable](TrailRenderer& trail) { trail.SetEnabled(enable); });
}

// Records the resting pose that every stab starts from and returns to. `weaponTransform` and
// `weaponArmPivotTransform` must be set by then, and the x scale must not be 0.
void MeleeAttackStab::CreateStep() {
    // Without its sign: a figure that takes up the weapon while facing left would stab backwards.
    initialScaleFactor = 1.f / std::abs(weaponTransform->WorldScale().x);
    originalLocalPosition = weaponTransform->LocalPosition();
    originalLocalRotation = weaponArmPivotTransform->LocalRotation();
}

void MeleeAttackStab::ExecuteAttack(Object& enemy, Object& arms) {
    MeleeAttack::ExecuteAttack(enemy, arms);
    Stab(enemy);
}

void MeleeAttackStab::TerminateAttackIfNoEnemyInRange() {
    MeleeAttack::TerminateAttackIfNoEnemyInRange();
    // Switched off at once, whereas the flag set above waits for the next frame.
    EnableCollider(false);
    weaponArmPivotTransform->SetLocalRotation(originalLocalRotation);
}

void MeleeAttackStab::Stab(const Object& enemy) {
    Object& pivot = *weaponArmPivotTransform;
    const Vec2 direction = Direction(pivot.Position(), enemy.Position());
    // The direction is in world space but the rotation is local, so it is converted first. Under a
    // figure mirrored by `Face`, the raw angle would point to the wrong side.
    pivot.SetLocalRotation(pivot.Parent()->LocalToWorld().Inverse().Vector(direction).Angle());

    const float rangePercentage = static_cast<float>(GameSettings::Instance().rangePercentage);
    // A `stabRange` of 3 on a weapon with a world scale of 2 (factor 0.5) and a range of 120 %
    // gives 1.8 along the local x axis.
    const Vec2 thrust{stabRange * initialScaleFactor * rangePercentage / 100.f, 0.f};
    // The time for one direction. At an attack speed of 2 it is 0.075 seconds, so out and back
    // take 0.15 of the 0.5 seconds between strikes.
    const float seconds = 0.15f / AttackManager::calculateAttackSpeed();
    TweenLocalPosition(*weaponTransform, originalLocalPosition + thrust, seconds)
        .WithEase(Ease::OutQuad)
        .Then(TweenLocalPosition(*weaponTransform, originalLocalPosition, seconds).WithEase(Ease::InQuad))
        .Play(*this);
}

void MeleeWeaponAnimationHandler::OnAnimationFinished() {
    // The call is virtual: for a stab it also switches off the collider and resets the arm.
    if (auto* attack = Host().GetInParent<MeleeAttack>()) attack->TerminateAttackIfNoEnemyInRange();
}

}  // namespace game
