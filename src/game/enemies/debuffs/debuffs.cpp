/*
 * Runs the timed effects on an enemy: some hurt it in ticks, some slow, stop or push it, and one
 * bursts into bolts when it ends. Each Enter calls the base first and then sets up its own part,
 * Execute moves the timers on by the frame time, and an Exit clears what the effect had gathered
 * or set. Slowing and stunning only write fields on the enemy, which takes them into account when
 * it works out its speed. Damage goes through the enemy's health, marked with the statistic it
 * counts towards.
 */
#include "game/enemies/debuffs/debuffs.hpp"

#include <numeric>

#include "engine/physics/physics.hpp"
#include "game/actors/health.hpp"
#include "game/enemies/debuffs/chaos_projectile.hpp"
#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/enemy.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/map_manager.hpp"

namespace game {
namespace {

constexpr float bleedingTick = 0.5f;
constexpr float fireTick = 0.4f;

}  // namespace

void Bleeding::Enter(Enemy& enemy) {
    Debuff::Enter(enemy);
    const GameSettings& run = GameSettings::Instance();
    // Fixed at each hit, so a changed weapon or stat affects the next hit and not the bleeding
    // already running.
    debuffDuration = static_cast<float>(run.bleedingDamageDuration * run.selectedWeapon->BleedingDurationFactor());

    // This holds one stack fewer than the maximum, and the items are balanced for that.
    damageStacks.push_back(AttackManager::calculateBleedingDamage());
    // The oldest goes first. With a maximum of 5, the fifth hit makes 5 entries and drops the
    // first, which leaves 4.
    if (std::ssize(damageStacks) >= run.bleedingDamageMaxStacks) damageStacks.erase(damageStacks.begin());
}

void Bleeding::Exit(Enemy& enemy) {
    Debuff::Exit(enemy);
    damageStacks.clear();
    applyDamageTimer = 0.f;
}

void Bleeding::Execute(Enemy& enemy) {
    DebuffTimer += Time::Delta();
    applyDamageTimer += Time::Delta();
    if (applyDamageTimer < bleedingTick) return;

    // Starts from 0 and drops the excess. With frames of 0.2 s the tick comes at 0.6 s, and the
    // extra 0.1 s is not carried over.
    applyDamageTimer = 0.f;
    // Stacks of 3, 5 and 4 make one hit of 12. The saturating sum keeps many large stacks from
    // overflowing into a negative number.
    const int damage = std::accumulate(damageStacks.begin(), damageStacks.end(), 0, SaturatingAdd);
    enemy.Host().Require<Health>().TakeDamage(damage, StatisticIdentifierCollection::Blood, 1.f);
}

void Chaos::Enter(Enemy& enemy) {
    Debuff::Enter(enemy);
    stackCount = std::min(stackCount + 1, GameSettings::Instance().chaosMaxStacks);
}

void Chaos::Exit(Enemy& enemy) {
    // Must come before the count is cleared, because the burst reads it. With no stacks nothing is
    // spawned.
    if (stackCount > 0) SpawnChaosProjectiles(enemy.Host().Position());
    Debuff::Exit(enemy);
    stackCount = 0;
}

void Chaos::SpawnChaosProjectiles(Vec2 spawnPosition) {
    // Read at the burst, so 3 stacks at 2 bolts each give 6, whatever the stat was when the stacks
    // were gathered.
    projectilesPerStack = GameSettings::Instance().chaosProjectilesPerStack;
    for (int i = 0; i < stackCount * projectilesPerStack; ++i) {
        const Vec2 direction = Vec2::FromAngle(Random::Range(0.f, 360.f));
        ChaosProjectile& bolt = ChaosProjectilePool::Take();
        bolt.Host().Teleport(spawnPosition);
        bolt.Host().SetRotation(0.f);
        bolt.SetDirection(direction);
        bolt.SetDamage(AttackManager::calculateChaosDamage(), AttackManager::calculateBaseDamage());
    }
}

void Fire::Enter(Enemy& enemy) {
    Debuff::Enter(enemy);
    // Expand searches with this mask, so it relies on Enter having run.
    layerMask = Layer("Enemy");
}

void Fire::Exit(Enemy& enemy) {
    Debuff::Exit(enemy);
    applyDamageTimer = 0.f;
}

void Fire::Execute(Enemy& enemy) {
    DebuffTimer += Time::Delta();
    applyDamageTimer += Time::Delta();
    if (applyDamageTimer < fireTick) return;

    // This also resets the timer. Without that, the enemy would burn and spread in every frame
    // after the first tick.
    ApplyDamage(enemy);
    Expand(enemy);
}

void Fire::ApplyDamage(Enemy& enemy) {
    applyDamageTimer = 0.f;
    const int damage = AttackManager::calculateFireDamage();
    enemy.Host().Require<Health>().TakeDamage(damage, StatisticIdentifierCollection::Fire, 1.f);
}

void Fire::Expand(Enemy& enemy) const {
    const GameSettings& run = GameSettings::Instance();
    const Object* body = enemy.Host().Child("Enemy");
    if (run.fireExpansionProbability <= 0 || !body) return;

    for (const Collider& neighbor : Physics::OverlapCircle(body->Position(), run.fireExpansionRadius, layerMask)) {
        auto* debuffs = neighbor.Host().GetInChildren<DebuffController>();
        // A neighbour that already burns is passed over, so the spread does not renew its fire.
        if (!debuffs || debuffs->ActiveDebuffOfType<Fire>()) continue;
        // Each neighbour gets its own draw: at a probability of 25, a draw of 24.9 lights it and
        // 25 does not.
        if (Random::Range(0.f, 100.f) < static_cast<float>(run.fireExpansionProbability)) debuffs->AddDebuff<Fire>();
    }
}

void Freeze::Enter(Enemy& enemy) {
    Debuff::Enter(enemy);
    // Assigned and not added, so repeated freezing does not deepen the slowdown.
    enemy.SlowPercentage = static_cast<float>(GameSettings::Instance().freezingSlowdownPercentage);
}

void Freeze::Exit(Enemy& enemy) {
    Debuff::Exit(enemy);
    enemy.SlowPercentage = 0.f;
}

void KnockBack::Enter(Enemy& enemy) {
    Debuff::Enter(enemy);
    enemyPositionOnEnter = enemy.Host().Position();
    const Vec2 push = -enemy.towardsPlayer() * AttackManager::calculateKnockBackRange();
    // Start and end are both fixed here, so the path stays the same when the player moves during
    // the push.
    enemyPositionAfterKnockBack = MapManager::BoundPoint(enemyPositionOnEnter + push);
}

void KnockBack::Execute(Enemy& enemy) {
    DebuffTimer += Time::Delta();
    const float progress = Clamp01(DebuffTimer / debuffDuration);
    // Placed from the two fixed points, not from the current position, so frame length does not
    // change the distance. After 0.05 s of 0.2 s the enemy is a quarter of the way.
    enemy.Host().SetPosition(Lerp(enemyPositionOnEnter, enemyPositionAfterKnockBack, progress));
}

void Stun::Enter(Enemy& enemy) {
    Debuff::Enter(enemy);
    enemy.Stunned = true;
}

void Stun::Exit(Enemy& enemy) {
    Debuff::Exit(enemy);
    enemy.Stunned = false;
}

}  // namespace game
