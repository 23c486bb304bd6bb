/// The four projectiles. They differ in their sounds and in the steps of their hit pipeline.
#pragma once

#include "game/combat/projectile.hpp"

namespace game {

class Shuriken final : public Projectile<Shuriken> {
    void EnableStep() override;
    void Prepare() override;
    void PlaySound() override;
};

class Spear final : public Projectile<Spear> {
    void EnableStep() override;
    void Prepare() override;
    void PlaySound() override;
};

class FlameThrower final : public Projectile<FlameThrower> {
    void EnableStep() override;
    void Prepare() override;
    void PlaySound() override;
};

class FaustGottes final : public Projectile<FaustGottes> {
    void Prepare() override;
    void PlaySound() override;
};

using ShurikenPool = ProjectilePool<Shuriken>;
using SpearPool = ProjectilePool<Spear>;
using FlameThrowerPool = ProjectilePool<FlameThrower>;
using FaustGottesPool = ProjectilePool<FaustGottes>;

/// Leaves a burst of flame at every hit. It deals no damage.
struct FlamethrowerModifier final : DamageModifier<FlameThrower> {
    static constexpr const char* effectPath = "FlamethrowerHit/FlamethrowerOnHit";

    void ApplyDamage(Collider& other, FlameThrower& projectile) override;
};

/// Calls a bolt from the sky at every hit. It deals no damage.
struct FaustGottesModifier final : DamageModifier<FaustGottes> {
    static constexpr const char* effectPath = "Lightning/LightningPrefab";

    void ApplyDamage(Collider& other, FaustGottes& projectile) override;
};

}  // namespace game
