/*
 * Gives attacks their shared parts and turns a held weapon towards the target on every drawn
 * frame.
 */
#include "content/player/attack_parts.hpp"

#include "content/data/weapons.hpp"
#include "content/player/hero_figure.hpp"

namespace content {

Animator& AddAttackBasics(Attack& attack, WeaponType type) {
    attack.weapon = WeaponOf(type);
    attack.Host().Add<SpriteRenderer>(Sprites::Get("characters/clasp"), SortedAs(Depth::Clasp), Material::Unlit());
    return attack.Host().Add<Animator>();
}

Object& AddHeldWeapon(Object& parent, std::string_view sprite, Vec2 at, float size) {
    Object& held = parent.AddChild("Held", at);
    held.SetLocalScale(Vec2::All(size));
    held.Add<SpriteRenderer>(Sprites::Get(sprite), SortedAs(Depth::Weapon), Material::Unlit());
    held.Add<Grip>();
    return held;
}

void Aim::DrawStep() {
    const Affine& space = attack->Host().LocalToWorld();
    const Object* target = attack->Target();
    // Both angles are in the attack's space. Without a target the weapon sways 3 degrees around
    // its rest.
    const float wanted =
        target ? space.Inverse().Point(target->Position()).Angle() : rest + 3.f * std::sin(Time::Now() * 2.4f);

    // At 60 frames a second this closes 40 / 60, or two thirds, of the gap to a target. The clamp
    // stops a long frame from overshooting.
    shown = Lerp(shown, wanted, Clamp01(Time::Delta() * (target ? 40.f : 8.f)));
    if (thrustBlade && thrustBlade->LocalPosition() != Vec2{}) shown = thrustBlade->Parent()->LocalRotation();
    // A mirrored space reverses the sense of rotation.
    Host().SetRotation(space.Mirrors() ? -shown : shown);
}

}  // namespace content
