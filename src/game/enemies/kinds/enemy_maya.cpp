/*
 * `Init` resets the tuning, and `FrameStep` then sharpens it for as long as the fight lasts.
 * `AddTransitions` builds the charge and the random attack state in their optionals, which
 * `FirstState`, `FrameStep` and `mayAttack` dereference, so it has to run before them.
 */
#include "game/enemies/kinds/enemy_maya.hpp"

#include "game/enemies/kinds/chasers.hpp"
#include "game/enemies/states/shoot_states.hpp"
#include "game/enemies/states/spawn_enemy_state.hpp"
#include "game/services/map_manager.hpp"

namespace game {

void EnemyMaya::Init(Vec2 spawnPoint) {
    // These come first, because her first charge already needs the distances.
    EnemyConfiguration& tuning = *configuration;
    tuning.chargeAttackSpeedPercentage = 200.f;
    tuning.maxRandomChargeDistance = 15.f;
    tuning.chargeAttackReloadTime = 2.5f;
    tuning.minRandomChargeDistance = 6.f;
    tuning.rangeAttackReloadTime = 1.5f;
    Enemy::Init(spawnPoint);
}

void EnemyMaya::FrameStep() {
    const float delta = Time::Delta();
    // Zero during a charge, so the reload time starts to count when she leaves that state.
    chargeAgainTimer = CurrentState() == &*chargeTowardsRandomPositionState ? 0.f : chargeAgainTimer + delta;

    EnemyConfiguration& tuning = *configuration;
    // Falls from 2.5 to its floor of 1.6 in 90 seconds.
    tuning.chargeAttackReloadTime = std::max(tuning.chargeAttackReloadTime - 0.01f * delta, 1.6f);
    // Has no ceiling: from 200 it reaches 260 after a minute.
    tuning.chargeAttackSpeedPercentage += delta;
    // Falls from 1.5 to its floor of 0.75 in 75 seconds.
    tuning.rangeAttackReloadTime = std::max(tuning.rangeAttackReloadTime - 0.01f * delta, 0.75f);
}

void EnemyMaya::AddTransitions(std::vector<EnemyTransition>& list) {
    // `emplace` returns a reference into the optional, and the transition keeps that reference, so
    // the state must stay in place as long as the list is used.
    list.push_back(
        {chargeTowardsRandomPositionState.emplace(*this, chargeHintTemplate), [this] { return mayCharge(); }});
    list.push_back({randomState.emplace(*this, Attacks()), [this] { return mayAttack(); }});
}

void EnemyMaya::KeepToArena() { Host().SetPosition(MapManager::BoundPoint(Host().Position())); }

std::vector<std::unique_ptr<EnemyState>> EnemyMaya::Attacks() {
    // Three units inside the bounds, so that the summoning points lie clear of the border.
    const float low = MapManager::minBound() + 3.f;
    const float high = MapManager::maxBound() - 3.f;
    // Ten bats at each of four corners, 40 in all; the brawlers below take two opposite corners
    // with one each.
    const std::vector<EnemyPosition> bats{{typeid(EnemyBat), {low, high}, 10},
                                          {typeid(EnemyBat), {low, low}, 10},
                                          {typeid(EnemyBat), {high, low}, 10},
                                          {typeid(EnemyBat), {high, high}, 10}};
    const std::vector<EnemyPosition> brawlers{{typeid(EnemyBrawler), {low, high}, 1},
                                              {typeid(EnemyBrawler), {high, low}, 1}};

    std::vector<std::unique_ptr<EnemyState>> attacks;
    attacks.push_back(std::make_unique<ConeShootStateLaser>(*this, projectile, 10, 5));
    attacks.push_back(std::make_unique<MultiShootStateLaser>(*this, projectile));
    attacks.push_back(std::make_unique<SpawnEnemyState>(*this, bats, spawnProjectileTemplate));
    attacks.push_back(std::make_unique<SpawnEnemyState>(*this, brawlers, spawnProjectileTemplate));
    return attacks;
}

}  // namespace game
