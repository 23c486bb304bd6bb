/// The electric element: a hit sends a bolt from enemy to enemy, all within the same call.
#pragma once

#include "game/combat/hit_pipeline.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/capped_pool.hpp"

namespace game {

/// The picture of one link.
class ElectricChainLineRenderer final : public Component {
public:
    void Init(Vec2 start, Vec2 end);

private:
    Routine Release();
};

/// One chain. Its first link starts at the reaction's own object and its last bolt only lands, so on purpose a chain
/// of n links draws n bolts and hurts n - 1 enemies.
class ElectroChainReaction final : public Component {
public:
    void Init(Vec2 initialPosition, bool firstElementInChain);
    void StartChain(Object& firstTarget, int remainingChains);

    /// The nearest within 30 units.
    Object* FindNextUnhitEnemy(Vec2 center) const;
    /// Draws nothing while too many bolts are out.
    static void CreateLightning(Vec2 start, Vec2 end);

private:
    Routine ReleaseChain();

    std::vector<Ref<Object>> alreadyHit;
    LayerMask enemyLayer = Layer("Enemy");
};

struct ElectricChainReactionPool final : Pool<ElectroChainReaction> {
    using Pool::Pool;
};

struct ElectricChainLineRendererPool final : CappedPool<ElectricChainLineRenderer> {
    using CappedPool::CappedPool;
};

template <class T>
struct ElectricChain final : DamageModifier<T> {
    static void StartChain(Collider& other, int numberOfTargets) {
        ElectroChainReaction& reaction = ElectricChainReactionPool::Take();
        reaction.Init(other.Center(), true);
        reaction.StartChain(reaction.Host(), numberOfTargets);
    }

    void ApplyDamage(Collider& other, T& damageDealer) override {
        if (damageDealer.CanElectro()) StartChain(other, GameSettings::Instance().electricChainTargets);
    }
};

}  // namespace game
