/// The blade of a melee attack. While the attack keeps its collider on, every enemy that enters it takes a hit;
/// there is no cooldown. It grows with the range stat.
#pragma once

#include "game/combat/hit_pipeline.hpp"

namespace game {

class MeleeWeapon : public Component, public DamageDealer {
public:
    // Unlike a projectile's, these follow the run from hit to hit.
    const Template& HitEffect() const final { return hitEffect; }
    bool CanExplode() const final;
    bool CanElectro() const final;
    bool CanLight() const final;
    bool CanChaos() const final;

    void ApplyDebuffs(Collider& other) { DealDebuffs(debuffDealers, other); }

    void CreateStep() final { initialScale = Host().LocalScale(); }
    void FrameStep() final;
    void OnContact(Collider& other) final;

    Template hitEffect;

protected:
    virtual void PlaySound() {}

    StepsOf<DamageModifier<MeleeWeapon>> damageModifiers;
    StepsOf<DebuffDealer> debuffDealers;
    int currentHitIndex = 0;

private:
    Vec2 initialScale;
};

}  // namespace game
