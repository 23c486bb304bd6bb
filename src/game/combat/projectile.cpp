/*
 * Fills in the state of a flight, either from the run's settings or from the parent of a splinter.
 * RangedAttack takes the first way and sets the velocity afterwards; ProjectileSplit takes the
 * second, which sets it here. Both clear the trail only when the object is in place.
 */
#include "game/combat/projectile.hpp"

#include "engine/render/trail_renderer.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void ProjectileFlight::InitializeProjectile() {
    const GameSettings& run = GameSettings::Instance();
    // The range is measured from here, so the object must be moved to its start before this call.
    StartPosition = Host().Position();
    ReturnTarget = nullptr;
    IgnoresNextHit = false;
    body->velocity = {};

    ProjectilePenetration = run.projectilePenetration;
    CanSplit = run.projectileSplitAmount > 1;
    CanReturn = run.projectileReturn;
    canExplode = run.explosionRadius > 0 && run.explosionDamagePercentage > 0;
    canElectro = run.electricChainTargets > 0 && run.electricDamagePercentage > 0;
    canLight = run.lightDamagePercentage > 0;
    TravelDistance = AttackManager::calculateAttackRange();
    ResetTrailRenderer();
}

void ProjectileFlight::InitializeSplitFrom(const ProjectileFlight& parent, float angleOffset) {
    StartPosition = parent.Host().Position();
    Host().Teleport(StartPosition);
    IgnoresNextHit = true;
    ProjectilePenetration = 0;
    // Without CanSplit a splinter cannot fan out again, and with penetration 0 its first counted
    // hit ends it.
    CanReturn = CanSplit = canExplode = false;

    TravelDistance = parent.TravelDistance;
    canElectro = parent.canElectro;
    canLight = parent.canLight;
    ResetTrailRenderer();

    body->velocity = parent.body->velocity.Rotated(angleOffset);
    TurnAlong(body->velocity);
}

void ProjectileFlight::ResetTrailRenderer() {
    if (auto* trail = Host().GetInChildren<TrailRenderer>()) trail->Clear();
}

}  // namespace game
