/// The steps that decide how far a projectile flies, and what becomes of it after a hit.
#pragma once

#include "game/combat/projectile.hpp"
#include "game/run/game_settings.hpp"

namespace game {

/// At the end of its range the projectile turns, and homes on the attack that fired it at unchanged speed.
template <class T>
struct ProjectileReturn final : ProjectileDistanceModifier<T> {
    void ApplyDistance(T& projectile) override {
        if (!projectile.CanReturn || !(projectile.IsReturning || projectile.MaxDistanceReached())) return;
        projectile.IsReturning = true;
        if (!projectile.ReturnTarget) return projectile.EndFlight();

        const Vec2 toHome = projectile.ReturnTarget->Position() - projectile.Host().Position();
        const float speed = projectile.body->velocity.Length();
        projectile.body->velocity = toHome.Normalized() * speed;

        // A fast one would step over its home and swing around it for ever.
        if (toHome.Length() < 0.5f || toHome.Length() <= speed * Time::physicsStep) projectile.EndFlight();
    }
};

/// Ends the flights that do not turn back, and those that would never get anywhere. It goes after the return.
template <class T>
struct ProjectileDistance final : ProjectileDistanceModifier<T> {
    void ApplyDistance(T& projectile) override {
        const bool spent = !projectile.IsReturning && projectile.MaxDistanceReached();
        const bool stalled = projectile.body->velocity == Vec2{};
        if ((spent || stalled) && projectile.Host().IsActive()) projectile.EndFlight();
    }
};

/// Sends a fan of splinters on from every hit. The projectile itself is left to the penetration.
template <class T>
struct ProjectileSplit final : ProjectileExpansionModifier<T> {
    void ApplyExpansion(T& projectile) override {
        if (projectile.CanSplit) SplitProjectile(projectile);
    }

    /// The angles are whole degrees, so an uneven fan leans a little to one side.
    static void SplitProjectile(const T& projectile) {
        const GameSettings& run = GameSettings::Instance();
        const int offset = -run.projectileSplitAngle / 2;
        const int step = run.projectileSplitAngle / std::max(run.projectileSplitAmount - 1, 1);
        for (int i = 0; i < run.projectileSplitAmount; ++i) {
            SpawnProjectile(projectile, static_cast<float>(step * i + offset));
        }
    }

    static void SpawnProjectile(const T& projectile, float angleOffset) {
        Pool<T>::Take().InitializeSplitFrom(projectile, angleOffset);
    }
};

/// With penetration k a projectile hurts k + 1 enemies, and explodes only at the first.
template <class T>
struct ProjectilePenetration final : ProjectileExpansionModifier<T> {
    void ApplyExpansion(T& projectile) override {
        if (projectile.ProjectilePenetration <= 0) return projectile.EndFlight();
        projectile.canExplode = false;
        --projectile.ProjectilePenetration;
    }
};

}  // namespace game
