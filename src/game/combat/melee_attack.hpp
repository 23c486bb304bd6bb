/// Attacks that swing or stab with a `MeleeWeapon` among their children.
#pragma once

#include "engine/scene/tween.hpp"
#include "game/combat/attack.hpp"

namespace game {

/// Once it has begun, it swings on and on, and only turns between two swings. A swing that ends with no enemy in range
/// is the last.
class MeleeAttack : public Attack {
public:
    /// For the end of every swing. The next frame decides.
    virtual void TerminateAttackIfNoEnemyInRange() { terminateAttackIfNoEnemyInRange = true; }

    bool IsEngaged() const override { return isAttacking || Attack::IsEngaged(); }

    void FrameStep() override;
    void DisableStep() override;

protected:
    void ExecuteAttack(Object& enemy, Object& arms) override;
    virtual void TerminateAttack();
    /// Long ago, so that the next enemy is struck at once.
    virtual void ResetTimeSinceLastAttack() { TimeSinceLastAttack = 255.f; }
    virtual void DeactivateAttackAnimation() { animator->SetBool(isAttack, false); }
    virtual void ActivateAttackAnimation() { animator->SetBool(isAttack, true); }

    void EnableCollider(bool enable);

private:
    Object& WeaponObject() const;
    void EnableTrails(bool enable);

    bool isAttacking = false;
    bool terminateAttackIfNoEnemyInRange = false;
};

/// Points the weapon at the enemy and thrusts it out and back. The collider is off between two stabs.
class MeleeAttackStab final : public MeleeAttack {
public:
    void TerminateAttackIfNoEnemyInRange() override;

    /// Measures the weapon before its first frame scales it by the range stat.
    void CreateStep() override;

    Ref<Object> weaponArmPivotTransform;
    /// Below the pivot.
    Ref<Object> weaponTransform;
    /// How far the weapon travels at a range of 100 %, in world units.
    float stabRange = 0.f;

private:
    void ExecuteAttack(Object& enemy, Object& arms) override;
    void ResetTimeSinceLastAttack() override {}
    void DeactivateAttackAnimation() override {}
    void ActivateAttackAnimation() override { animator->SetTrigger(isAttack); }

    void Stab(const Object& enemy);

    float initialScaleFactor = 1.f;
    Vec2 originalLocalPosition;
    float originalLocalRotation = 0.f;
};

/// Passes the end of a swing from the animated object to the attack on or above it.
class MeleeWeaponAnimationHandler final : public Component {
public:
    void OnAnimationFinished();
};

}  // namespace game
