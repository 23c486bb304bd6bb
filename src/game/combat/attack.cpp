/*
 * Finds the target, turns the figure and times the strikes for the attacks derived from `Attack`,
 * which supply `ExecuteAttack`. `EnableStep` has to run first: it looks up the points that the
 * other methods measure from and hands the weapon's base values to the shared `AttackManager`.
 */
#include "game/combat/attack.hpp"

#include "engine/physics/physics.hpp"
#include "game/run/attack_manager.hpp"

namespace game {

void Face(Object& figure, float direction) {
    const Vec2 scale = figure.LocalScale();
    // The sign is set, not flipped, so repeated calls are harmless: an x scale of -2 becomes 2 for
    // a direction of 5 and stays 2 on the next call.
    if (direction != 0.f) figure.SetLocalScale({std::copysign(scale.x, direction), scale.y});
}

void Attack::EnableStep() {
    animator = Host().Require<Animator>();
    center = Host().Find("/Character/Center");
    enemyLayer = Layer("Enemy");
    headbone = Host().Find("/Character/Sprite/bone_1/bone_2");

    // These are static values, so the attack enabled last decides them. `weapon` must be assigned
    // before that.
    AttackManager::meleeMode = weapon->melee;
    AttackManager::attackSpeed = weapon->baseAttackSpeed;
    AttackManager::attackRange = weapon->baseRange;
}

Object* Attack::FindClosestEnemyInRange() const {
    static const Symbol aimPointName{"Enemy"};
    const Vec2 origin = center->Position();

    Object* closest = nullptr;
    float closestDistance = infinity;
    for (const Collider& body : Physics::OverlapCircle(origin, AttackManager::calculateAttackRange(), enemyLayer)) {
        Object* aimPoint = body.Host().Child(aimPointName);
        // A body without the child counts as infinitely far and fails the comparison below, so
        // `closest` is null if no body has one.
        const float distance = aimPoint ? Distance(origin, aimPoint->Position()) : infinity;
        if (distance >= closestDistance) continue;
        closest = aimPoint;
        closestDistance = distance;
    }
    return closest;
}

void Attack::RotateTowards(const Object& enemy) {
    RotateHead(enemy);
    Face(Host().Root(), enemy.Position().x - center->Position().x);
}

void Attack::RotateHead(const Object& enemy) {
    // An enemy 0.2 units above the centre tilts the head by 6; one a full unit above would give 30
    // and is held at 16.
    if (headbone) headbone->SetLocalRotation(Clamp((enemy.Position().y - center->Position().y) * 30.f, -4.f, 16.f));
}

void Attack::AttackIfPossible(Object* enemy) {
    TimeSinceLastAttack += Time::Delta();

    const float rate = AttackManager::calculateAttackSpeed();
    // The rate is tested before the division. At 2 strikes per second the timer must reach 0.5.
    if (!enemy || Time::Scale() <= 0.f || rate <= 0.f || TimeSinceLastAttack < 1.f / rate) return;
    ExecuteAttack(*enemy, Host());
    TimeSinceLastAttack = 0.f;
}

}  // namespace game
