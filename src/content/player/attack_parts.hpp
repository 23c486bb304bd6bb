/// What the templates of all seven attacks are made of. An attack's origin is the hero's chest.
#pragma once

#include "content/prelude.hpp"
#include "game/combat/attack.hpp"

namespace content {

/// Adds the clasp that the mount dyes, and an animator without animations.
Animator& AddAttackBasics(Attack& attack, WeaponType type);

/// The weapon's picture with the hero's hand on its pivot.
Object& AddHeldWeapon(Object& parent, std::string_view sprite, Vec2 at, float size = 1.f);

/// Points a held weapon at the attack's target, whichever way its parents are turned. For looks only.
class Aim final : public Component {
public:
    Aim(Attack& owner, float restAngle) : attack(owner), rest(restAngle), shown(restAngle) {}

    void DrawStep() override;

    /// The blade of a stab. While it is thrust out, the weapon keeps to its line even if a nearer enemy turns up.
    Ref<Object> thrustBlade;

private:
    Ref<Attack> attack;
    // Degrees in the attack's space.
    float rest;
    float shown;
};

}  // namespace content
