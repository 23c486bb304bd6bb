/// Attacks that fire a fan of pooled projectiles.
#pragma once

#include "game/combat/attack.hpp"
#include "game/combat/projectile_kinds.hpp"

namespace game {

/// All that does not depend on the kind of projectile.
class RangedAttack : public Attack {
public:
    void SpawnProjectile(Vec2 direction, const Object& from);

    void FrameStep() override;

    /// The muzzle effect, one copy for each projectile. It has to remove itself.
    Template attackParticles;
    Ref<Object> spawnPoint;

protected:
    void ExecuteAttack(Object& enemy, Object& arms) override;
    virtual int InstanceProjectileAmount() const;

private:
    virtual ProjectileFlight& TakeProjectile() = 0;
};

template <class T>
class ProjectileRangeAttack : public RangedAttack {
public:
    ProjectileRangeAttack& getAttack() { return *this; }

private:
    ProjectileFlight& TakeProjectile() final { return Pool<T>::Take(); }
};

using ShurikenAttack = ProjectileRangeAttack<Shuriken>;
using SpearAttack = ProjectileRangeAttack<Spear>;
using FlameThrowerAttack = ProjectileRangeAttack<FlameThrower>;

/// Brings thunder and rain for as long as it is carried.
class FaustGottesAttack final : public ProjectileRangeAttack<FaustGottes> {
public:
    void EnableStep() override;
    void DisableStep() override { Destroy(rainfallInstance); }

    /// May be empty.
    Template rainfall;

private:
    Ref<Object> rainfallInstance;
};

}  // namespace game
