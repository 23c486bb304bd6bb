/// A pooled shot. It flies by its body's velocity until one of its modifiers ends the flight, and runs its hit
/// pipeline on every active enemy that it touches. `T` is the concrete class itself.
#pragma once

#include "engine/physics/rigid_body.hpp"
#include "game/combat/hit_pipeline.hpp"
#include "game/services/enemy_helper.hpp"
#include "game/services/pool.hpp"

namespace game {

/// Runs in every physics step.
template <class T>
class ProjectileDistanceModifier {
public:
    virtual ~ProjectileDistanceModifier() = default;
    virtual void ApplyDistance(T& currentProjectile) = 0;
};

/// Runs on every hit, after the damage.
template <class T>
class ProjectileExpansionModifier {
public:
    virtual ~ProjectileExpansionModifier() = default;
    virtual void ApplyExpansion(T& currentProjectile) = 0;
};

/// The state of one flight, which is the same for every kind of projectile.
class ProjectileFlight : public Component, public DamageDealer {
public:
    const Template& HitEffect() const final { return hitEffect; }
    bool CanExplode() const final { return canExplode; }
    bool CanElectro() const final { return canElectro; }
    bool CanLight() const final { return canLight; }
    bool CanChaos() const final { return canChaos; }

    /// Starts a flight from where the object is. What it reads from the run stays fixed until the flight ends.
    void InitializeProjectile();
    /// Starts the flight of a splinter, which reaches as far as its parent and shares its electricity and light.
    void InitializeSplitFrom(const ProjectileFlight& parent, float angleOffset);

    bool MaxDistanceReached() const { return TravelDistance <= Distance(StartPosition, Host().Position()); }
    void ResetTrailRenderer();
    /// The object's x axis points backwards, along the trail.
    void TurnAlong(Vec2 direction) { Host().SetRotation(direction.Angle() + 180.f); }

    void CreateStep() override { body = Host().Require<RigidBody>(); }

    Template hitEffect;
    Ref<RigidBody> body;

    /// How many more enemies it may pass through.
    int ProjectilePenetration = 0;
    Ref<Object> ReturnTarget;
    Vec2 StartPosition;
    float TravelDistance = 0.f;
    /// A splinter starts inside the enemy that its parent hit.
    bool IgnoresNextHit = false;
    bool CanReturn = false;
    bool CanSplit = false;
    bool IsReturning = false;

    bool canExplode = false;
    bool canElectro = false;
    bool canLight = false;
    /// Never set: the chaos dealer asks the run instead.
    bool canChaos = false;
};

template <class T>
class Projectile : public ProjectileFlight {
public:
    T& GetProjectile() { return static_cast<T&>(*this); }

    void ApplyDebuffs(Collider& other) { DealDebuffs(debuffDealers, other); }

    void EndFlight() {
        IsReturning = false;
        Pool<T>::Return(GetProjectile());
    }

    void PhysicsStep() final {
        TurnAlong(body->velocity);
        for (const auto& modifier : distanceModifiers) modifier->ApplyDistance(GetProjectile());
    }

    /// The pipeline runs to its end even when one of its steps has ended the flight.
    void OnContact(Collider& other) final {
        if (!Host().IsActive() || !EnemyHelper::IsActiveEnemy(other)) return;
        if (std::exchange(IgnoresNextHit, false)) return;

        PlaySound();
        for (const auto& modifier : damageModifiers) modifier->ApplyDamage(other, GetProjectile());
        for (const auto& modifier : expansionModifiers) modifier->ApplyExpansion(GetProjectile());
        ApplyDebuffs(other);
    }

protected:
    virtual void PlaySound() = 0;

    StepsOf<DamageModifier<T>> damageModifiers;
    StepsOf<DebuffDealer> debuffDealers;
    StepsOf<ProjectileDistanceModifier<T>> distanceModifiers;
    StepsOf<ProjectileExpansionModifier<T>> expansionModifiers;
    /// Picks the hit sound, and carries over from flight to flight.
    int currentHitIndex = 0;
};

template <class T>
struct ProjectilePool : Pool<T> {
    using Pool<T>::Pool;
};

}  // namespace game
