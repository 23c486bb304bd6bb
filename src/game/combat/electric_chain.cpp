/*
 * `StartChain` walks from link to link in one loop: it deals the damage, looks for the nearest
 * enemy not yet hit and draws a bolt to it. The bolts and the reaction are pooled objects, and
 * each goes back to its pool through a routine that waits `boltSeconds`. The damage is done before
 * that wait begins, so the routines only affect how long things stay out.
 */
#include "game/combat/electric_chain.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/combat/jagged_line.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/run/attack_manager.hpp"

namespace game {
namespace {

constexpr float longestLink = 30.f;
constexpr float boltSeconds = 0.2f;

void Shock(Object& link) {
    EnemyHealth* health = link.Get<EnemyHealth>();
    // This lets a chain begin at an object that is no enemy: the link is passed over without
    // damage or item effects.
    if (!health) return;

    const int damage = AttackManager::calculateElectricDamage();
    health->TakeDamage(damage, StatisticIdentifierCollection::Electric, DamageFactor(damage));
    for (ItemT4* item : GameSettings::Instance().GetItemT4List()) item->electricAppliesBleeding(link);
}

/// An enemy's position is at its feet, where a bolt would look like a miss.
Vec2 MiddleOf(const Object& link) {
    const Collider* body = link.Get<Collider>();
    return body ? body->Center() : link.Position();
}

}  // namespace

void ElectricChainLineRenderer::Init(Vec2 start, Vec2 end) {
    Host().Teleport(end);
    const std::vector<Vec2> points = JaggedLine(start, end);
    // Every line renderer below the object gets the same points, so layered lines follow one
    // zigzag.
    Host().ForEachInChildren<LineRenderer>([&](LineRenderer& line) { line.points = points; });
    StartRoutine(Release());
}

Routine ElectricChainLineRenderer::Release() {
    co_await Seconds(boltSeconds);
    ElectricChainLineRendererPool::Return(*this);
}

void ElectroChainReaction::Init(Vec2 initialPosition, bool firstElementInChain) {
    Host().Teleport(initialPosition);
    Host().SetRotation(0.f);
    // A pooled reaction still holds the targets of its last use, which would be skipped if the
    // list were not cleared.
    if (firstElementInChain) alreadyHit.clear();
}

void ElectroChainReaction::StartChain(Object& firstTarget, int remainingChains) {
    // For a count of 3 started at the reaction itself, the links are the reaction, enemy A and
    // enemy B. Bolts go to A, B and C, and damage goes to A and B. A count of 0 skips the loop,
    // but the reaction is still returned.
    for (Object* link = &firstTarget; remainingChains > 0; --remainingChains) {
        Shock(*link);
        // Recorded before the search, which would otherwise find this link again at distance 0.
        alreadyHit.emplace_back(link);

        Object* next = FindNextUnhitEnemy(link->Position());
        if (!next) break;
        CreateLightning(MiddleOf(*link), MiddleOf(*next));
        link = next;
    }
    StartRoutine(ReleaseChain());
}

Object* ElectroChainReaction::FindNextUnhitEnemy(Vec2 center) const {
    Object* nearest = nullptr;
    float nearestDistance = infinity;
    for (const Collider& collider : Physics::OverlapCircle(center, longestLink, enemyLayer)) {
        Object* enemy = &collider.Host();
        const float distance = Distance(center, enemy->Position());
        // The distance is compared first, so the list is searched just for bodies nearer than the
        // best so far.
        if (distance >= nearestDistance || std::ranges::count(alreadyHit, enemy, &Ref<Object>::Get) > 0) continue;
        nearest = enemy;
        nearestDistance = distance;
    }
    return nearest;
}

void ElectroChainReaction::CreateLightning(Vec2 start, Vec2 end) {
    // When the limit is reached the bolt is left out, but the chain goes on and still does its
    // damage.
    if (!ElectricChainLineRendererPool::Get().LimitReached()) ElectricChainLineRendererPool::Take().Init(start, end);
}

Routine ElectroChainReaction::ReleaseChain() {
    co_await Seconds(boltSeconds);
    ElectricChainReactionPool::Return(*this);
}

}  // namespace game
