#include "content/player/melee_attacks.hpp"

#include "content/player/attack_parts.hpp"
#include "content/player/bursts.hpp"
#include "content/player/hit_effects.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/combat/melee_attack.hpp"
#include "game/combat/melee_kinds.hpp"

namespace content {
namespace {

struct Swing {
    WeaponType type;
    const char* sprite;
    Color color;
    /// Degrees. Every second stroke goes back the way it came.
    float rest, from, to;
    int strokes;
    /// A slow attack pauses between its strokes instead of cutting slowly.
    float longestStroke;
};

constexpr Swing laserSwing{
    WeaponType::LASERSCHWERT, "weapons/laserschwert", Hue::electric, 52.f, 112.f, -112.f, 2, 0.17f};
constexpr Swing scytheSwing{WeaponType::SCYTHE, "weapons/scythe", Hue::dusk, 62.f, 160.f, -200.f, 1, 0.36f};

/// Degrees. The hand hangs low, clear of the face, and the wrist raises the weapon.
constexpr float restingArm = -8.f;

/// The pieces that a swing's animation moves.
struct SwingRig {
    Swing swing;
    Ref<Animator> animator;
    Ref<Object> arm, held;
    Ref<SpriteRenderer> wake;
    float reach;

    void Rest() const {
        const float ease = Clamp01(Time::Delta() * 10.f);
        const float turn =
            std::remainder(restingArm + 3.f * std::sin(Time::Now() * 2.4f) - arm->LocalRotation(), 360.f);
        arm->SetLocalRotation(arm->LocalRotation() + turn * ease);
        held->SetLocalRotation(Lerp(held->LocalRotation(), swing.rest - restingArm, ease));
        held->SetLocalScale(Lerp(held->LocalScale(), Vec2::All(0.85f), ease));
        wake->color.a = 0.f;
    }

    void Cut(float progress) const {
        const float strokes = static_cast<float>(swing.strokes);
        const float stroke = std::min(std::floor(progress * strokes), strokes - 1.f);
        const float busyShare = Clamp01(swing.longestStroke * animator->speed * strokes);
        const float t = (progress * strokes - stroke) / busyShare;
        const bool back = ToInt(stroke) % 2 == 1;

        // Only half eased: any faster in the middle, and the collider would skip enemies between two physics steps.
        const float travelled = Lerp(Clamp01(t), Eased(Ease::InOutSine, t), 0.5f);
        arm->SetLocalRotation(Lerp(swing.from, swing.to, back ? 1.f - travelled : travelled));

        const float force = t < 1.f ? Clamp01(t * 2.5f) : Clamp01(1.f - (t - 1.f) * 2.5f);
        held->SetLocalRotation(0.f);
        held->SetLocalScale(Vec2::All(Lerp(0.95f, reach / 3.5f, force)));
        wake->color.a = force;
        // The head of the wake's picture lies 50 degrees below its x axis.
        wake->Host().SetLocalRotation(back ? -50.f : 50.f);
        wake->Host().SetLocalScale({reach, back ? -reach : reach});
    }
};

template <class Kind>
Collider& AddBlade(Object& blade, WeaponType type, Vec2 size, float start) {
    blade.SetLayer("PlayerAttack");
    blade.Add<Kind>().hitEffect = HitEffectOf(type);
    auto& collider = blade.Add<BoxCollider>(size, Vec2{start + size.x * 0.5f, 0.f});
    collider.trigger = true;
    collider.SetEnabled(false);
    return collider;
}

void AddTrail(Object& blade, float distance, Color color) {
    auto& trail = blade.AddChild("Trail", {distance, 0.f}).Add<TrailRenderer>(Sorting{SortingLayer::Effects}, shining);
    trail.time = 0.06f;
    trail.width = {0.16f, 0.f};
    trail.color = {Color::White(), color, color.WithAlpha(0.f)};
    trail.SetEnabled(false);
}

SpriteRenderer& AddWake(Object& blade, std::string_view sprite, Color color) {
    auto& wake =
        blade.AddChild("Wake").Add<SpriteRenderer>(Sprites::Get(sprite), Sorting{SortingLayer::Effects, -2}, shining);
    wake.color = color.WithAlpha(0.f);
    return wake;
}

AnimationEvent EndOfSwing(Object& attack) {
    return {1.f, [&handler = attack.Add<MeleeWeaponAnimationHandler>()] { handler.OnAnimationFinished(); }};
}

template <class Kind>
void BuildSwing(Object& object, const Swing& swing) {
    auto& attack = object.Add<MeleeAttack>();
    Animator& animator = AddAttackBasics(attack, swing.type);
    const float reach = attack.weapon->baseRange;

    Object& arm = object.AddChild("Arm");
    arm.SetLocalRotation(restingArm);
    Object& blade = arm.AddChild("Weapon");
    Collider& collider = AddBlade<Kind>(blade, swing.type, {reach, reach * 1.1f}, 0.f);
    AddTrail(blade, reach, swing.color);
    const SwingRig rig{swing,
                       animator,
                       arm,
                       AddHeldWeapon(blade, swing.sprite, {0.68f, 0.f}, 0.85f),
                       AddWake(blade, "fx/slash", swing.color),
                       reach};

    // An enemy close to the player never leaves the collider, so every stroke switches it on anew. A full circle
    // shakes off all but one right on top, and would cut those at its starting point twice.
    const auto rearm = [&collider, &arm, fullCircle = std::abs(swing.to - swing.from) >= 360.f] {
        if (fullCircle && !Physics::OverlapPoint(arm.Position(), Layer("Enemy"))) return;
        collider.SetEnabled(false);
        collider.SetEnabled(true);
    };
    std::vector<AnimationEvent> events{EndOfSwing(object)};
    for (int i = 1; i <= swing.strokes; ++i) {
        events.push_back({static_cast<float>(i) / static_cast<float>(swing.strokes), rearm});
    }

    animator.AddAnimation({.name = "Rest", .loops = true, .pose = [rig](float) { rig.Rest(); }});
    animator.AddAnimation({.name = "Swing", .loops = true, .pose = [rig](float t) { rig.Cut(t); }, .events = events});
    animator.AddTransition({"Rest", "Swing", Attack::isAttack, true});
    animator.AddTransition({"Swing", "Rest", Attack::isAttack, false});
}

/// Returns the hand, which aims at the target.
template <class Kind>
Object& BuildStab(Object& object, float restAngle) {
    auto& attack = object.Add<MeleeAttackStab>();
    Animator& animator = AddAttackBasics(attack, WeaponType::RAPIER);
    attack.weaponArmPivotTransform = object.AddChild("Arm");
    Object& blade = attack.weaponArmPivotTransform->AddChild("Weapon");
    attack.weaponTransform = blade;
    attack.stabRange = 1.2f;

    // A quick stab fits between two physics steps, so the collider has almost the whole reach before it moves.
    const float length = attack.weapon->baseRange - 0.2f;
    AddBlade<Kind>(blade, WeaponType::RAPIER, {length + 0.4f, 1.3f}, -0.4f);
    AddTrail(blade, length - attack.stabRange, Hue::blossom);

    // The lance of light reaches as far as the blade does, and thins out as the arm comes back.
    SpriteRenderer& lance = AddWake(blade, "fx/thrust", Hue::blossom);
    lance.Host().SetLocalPosition({length * 0.5f, 0.f});
    const auto shine = [&lance, length](float t) {
        lance.color = Lerp(Color::White(), Hue::blossom, Clamp01(t * 2.5f)).WithAlpha(1.f - t * t * t);
        lance.Host().SetLocalScale({length * 1.02f, Lerp(14.f, 5.f, Clamp01(t * 1.4f))});
    };

    // The thrust itself takes the first 0.3 of an attack.
    animator.AddAnimation({.name = "Rest"});
    animator.AddAnimation({.name = "Stab", .duration = 0.4f, .pose = shine, .events = {EndOfSwing(object)}});
    animator.AddTransition({.to = "Stab", .parameter = Attack::isAttack});
    animator.AddTransition({"Stab", "Rest"});

    Object& hand = blade.AddChild("Hand");
    hand.Add<Aim>(attack, restAngle).thrustBlade = blade;
    return hand;
}

}  // namespace

Template LaserschwertAttackTemplate() {
    return {"LaserschwertAttack", [](Object& attack) { BuildSwing<Laserschwert>(attack, laserSwing); }};
}

Template ScytheAttackTemplate() {
    return {"ScytheAttack", [](Object& attack) { BuildSwing<Scythe>(attack, scytheSwing); }};
}

Template RapierAttackTemplate() {
    return {"RapierAttack", [](Object& attack) {
                AddHeldWeapon(BuildStab<Rapier>(attack, 18.f), "weapons/rapier", {0.62f, -0.08f});
            }};
}

Template BullHelmetAttackTemplate() {
    return {"BullHelmetAttack", [](Object& attack) {
                Object& hand = BuildStab<BullHelmet>(attack, 0.f);
                AddHeldWeapon(hand, "weapons/bull_helmet", {0.7f, 0.f}).SetLocalRotation(-90.f);
            }};
}

}  // namespace content
