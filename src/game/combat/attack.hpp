/// What the player strikes with. By itself it finds the nearest enemy in range, turns the figure towards it, and
/// strikes at the rate of the attack speed.
#pragma once

#include "engine/scene/animator.hpp"
#include "game/run/weapon.hpp"

namespace game {

/// Mirrors a figure that is drawn facing right. A `direction` of 0 leaves it as it is.
void Face(Object& figure, float direction);

class Attack : public Component {
public:
    /// Names of the animator's parameters.
    static inline const Symbol isAttack{"isAttack"};
    static inline const Symbol isPreparing{"isPreparing"};

    /// The child "Enemy" of the nearest enemy, which marks the point to aim at.
    Object* FindClosestEnemyInRange() const;
    /// What was found in this frame.
    Object* Target() const { return target; }
    /// Whether the attack decides which way the figure faces.
    virtual bool IsEngaged() const { return target; }

    void RotateTowards(const Object& enemy);
    void RotateHead(const Object& enemy);
    void PrepareAttack(const Object* enemy) { animator->SetBool(isPreparing, enemy != nullptr); }
    /// Without an enemy the timer runs on, so the first strike at a new one comes at once.
    void AttackIfPossible(Object* enemy);

    void EnableStep() override;

    Ref<Weapon> weapon;
    float TimeSinceLastAttack = 0.f;

protected:
    virtual void ExecuteAttack(Object& enemy, Object& arms) = 0;

    Ref<Animator> animator;
    Ref<Object> target;

private:
    /// Ranges are measured from here.
    Ref<Object> center;
    LayerMask enemyLayer;
    /// May be missing.
    Ref<Object> headbone;
};

}  // namespace game
