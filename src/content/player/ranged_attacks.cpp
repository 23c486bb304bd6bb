/*
 * Builds the four shooting attacks, each as a template whose function runs when the attack is
 * made. A row of constants goes through BuildShooter, which gives the attack its spawn point, its
 * muzzle burst, an aimed hand with the weapon in it, and the animations for resting, being ready
 * and shooting. BuildShooter hands back the held weapon, so that the callers can add embers to it
 * or draw it over the hand afterwards.
 */
#include "content/player/ranged_attacks.hpp"

#include "content/player/attack_parts.hpp"
#include "content/player/bursts.hpp"
#include "content/player/hero_effects.hpp"
#include "content/player/hero_figure.hpp"
#include "engine/scene/ease.hpp"
#include "game/combat/ranged_attack.hpp"

namespace content {
namespace {

// The constants below fill this by position, so a field added or moved here must be added or moved
// in each of them; several neighbours are floats, and a swap would still compile.
struct Shooter {
    WeaponType type;
    const char* sprite;
    Color color;
    float size;
    float restAngle;
    /// From the chest to the hand, and to where the shot comes out.
    float hold, muzzle;
    /// A thrown weapon leaves the hand and grows back; any other recoils.
    bool thrown;
};

constexpr Shooter shuriken{WeaponType::SHURIKEN, "weapons/shuriken", Hue::moon, 0.75f, -8.f, 0.8f, 1.2f, true};
constexpr Shooter spear{WeaponType::SPEAR, "weapons/spear", Hue::sun, 1.f, 0.f, 0.62f, 1.6f, true};
constexpr Shooter fist{WeaponType::FAUSTGOTTES, "weapons/faustgottes", Hue::electric, 0.8f, 4.f, 0.85f, 1.6f, true};
constexpr Shooter dragon{WeaponType::FLAMETHROWER, "weapons/flamethrower", Hue::fire, 1.f, -6.f, 0.68f, 2.1f, false};

/// The dragon's mouth breathes a jet of fire at each shot: tongues that leave white-hot and burn out red.
ParticleSettings FireJet() {
    // Before drag, a tongue covers between 10 × 0.16 = 1.6 and 17 × 0.3 = 5.1 units. The last
    // colour has no alpha, so that a tongue fades out instead of vanishing at the end of its life.
    return {.sprite = Sprites::Get("fx/flame_tongue"),
            .material = Material::Additive(0.35f),
            .burst = 11,
            .shape = EmitterShape::Disc(0.12f),
            .spread = 16.f,
            .lifetime = {0.16f, 0.3f},
            .speed = {10.f, 17.f},
            .drag = 2.5f,
            .size = {0.9f, 1.4f},
            .sizeOverLife = {0.45f, 1.f, 1.35f, 1.2f},
            .color = Color::White(),
            .colorOverLife = {Color::White(), Hue::sun, Hue::fire, Color::Hex(0xd8402a, 0.f)},
            .rotation = {-8.f, 8.f}};
}

// All layers start at the same point, the muzzle distance along the x axis. The flamethrower gets
// the fire jet as an extra first layer, ahead of the sparks and the glow.
Template Muzzle(const Shooter& shooter) {
    ParticleSettings sparks = Sparks(shooter.color, 3, 16.f);
    sparks.spread = 36.f;
    const Vec2 mouth{shooter.muzzle, 0.f};
    std::vector<ParticleSettings> layers{At(mouth, sparks),
                                         At(mouth, Flash("fx/glow", shooter.color.WithAlpha(0.5f), 1.5f, 0.1f))};
    if (shooter.type == WeaponType::FLAMETHROWER) layers.insert(layers.begin(), At(mouth, FireJet()));
    return Burst("Muzzle", std::move(layers));
}

/// Returns the held weapon.
Object& BuildShooter(RangedAttack& attack, const Shooter& shooter) {
    Animator& animator = AddAttackBasics(attack, shooter.type);
    // From the chest, so that even an enemy on top of the player is in the line of fire.
    attack.spawnPoint = attack.Host().AddChild("SpawnPoint");
    attack.attackParticles = Muzzle(shooter);

    // The aim turns the hand, and the weapon is its child. The poses below can therefore set the
    // weapon's rotation and position without regard to where the player aims.
    Object& hand = attack.Host().AddChild("Hand");
    hand.Add<Aim>(attack, shooter.restAngle);
    Object& held = AddHeldWeapon(hand, shooter.sprite, {shooter.hold, 0.f}, shooter.size);

    // At rest a spear leans in the hand.
    const float carried = shooter.type == WeaponType::SPEAR ? 64.f : 0.f;
    // Makes a pose that ignores the animation's time and turns the weapon a share of the remaining
    // way each frame: about 14 / 60 = 0.23 of it at 60 frames a second. The clamp keeps a frame
    // longer than 1/14 s from overshooting. The angle is captured by value because the pose runs
    // after this function has returned.
    const auto settle = [&held](float angle) {
        return [&held, angle](float) {
            held.SetLocalRotation(Lerp(held.LocalRotation(), angle, Clamp01(Time::Delta() * 14.f)));
        };
    };
    // The kick falls from 1 to 0 over the shot. A spear starts at 0.62 + 0.35 = 0.97 and comes
    // back to 0.62, while the dragon is pushed back to 0.68 - 0.22 = 0.46 and tilted by 7 degrees.
    // At t = 1 the position and scale are back to their resting values, which matters because the
    // settling poses touch nothing but the rotation.
    const auto shoot = [&held, shooter](float t) {
        const float kick = 1.f - Eased(Ease::OutQuad, t);
        held.SetLocalRotation(shooter.thrown ? 0.f : 7.f * kick);
        held.SetLocalPosition({shooter.hold + (shooter.thrown ? 0.35f : -0.22f) * kick, 0.f});
        // The easing's argument is 0 at t = 0.5 and 1 at t = 1, so the new weapon grows during the
        // second half, the last 0.15 s of 0.3. OutBack swells a little past full size before it
        // settles.
        if (shooter.thrown) held.SetLocalScale(Vec2::All(shooter.size * Eased(Ease::OutBack, t * 2.f - 1.f)));
    };

    animator.AddAnimation({.name = "Rest", .loops = true, .pose = settle(carried)});
    animator.AddAnimation({.name = "Ready", .loops = true, .pose = settle(0.f)});
    animator.AddAnimation({.name = "Shoot", .duration = shooter.thrown ? 0.3f : 0.14f, .pose = shoot});
    animator.AddTransition({.to = "Shoot", .parameter = Attack::isAttack});
    // A shot ends in Ready whether or not the attack is still preparing; if it is not, the last
    // transition takes the weapon on to Rest.
    animator.AddTransition({"Shoot", "Ready"});
    animator.AddTransition({"Rest", "Ready", Attack::isPreparing, true});
    animator.AddTransition({"Ready", "Rest", Attack::isPreparing, false});
    return held;
}

// Turns a one-off burst into a steady trickle of nine motes a second. The position is in the
// weapon's own space, so the source follows its aim, recoil and scale.
void AddEmbers(Object& held, Vec2 at, std::string_view sprite, Color color) {
    ParticleSettings embers = At(at, Motes(sprite, color, 0, 0.8f, 0.3f));
    embers.loop = true;
    embers.rate = 9.f;
    embers.shape.halfSize = Vec2::All(0.1f);
    held.Add<ParticleSystem>(embers);
}

/// For a small weapon, which the hand would hide.
Object& CoverHand(Object& held) {
    held.Require<SpriteRenderer>().sorting = SortedAs(Depth::WeaponOverHand);
    return held;
}

void BuildFaustGottes(Object& object) {
    auto& attack = object.Add<FaustGottesAttack>();
    attack.rainfall = Rainfall();
    // Reads from the inside out: the weapon must be built before its renderer can be re-sorted,
    // and each step returns the object that the next one needs.
    AddEmbers(CoverHand(BuildShooter(attack, fist)), {0.5f, 0.3f}, "fx/spark", Hue::electric);
}

void BuildFlameThrower(Object& object) {
    AddEmbers(BuildShooter(object.Add<FlameThrowerAttack>(), dragon), {1.4f, 0.12f}, "fx/flame", Hue::fire);
}

}  // namespace

Template ShurikenAttackTemplate() {
    return {"ShurikenAttack", [](Object& attack) { CoverHand(BuildShooter(attack.Add<ShurikenAttack>(), shuriken)); }};
}

Template SpearAttackTemplate() {
    return {"SpearAttack", [](Object& attack) { BuildShooter(attack.Add<SpearAttack>(), spear); }};
}

Template FaustGottesAttackTemplate() { return {"FaustGottesAttack", BuildFaustGottes}; }
Template FlameThrowerAttackTemplate() { return {"FlameThrowerAttack", BuildFlameThrower}; }

}  // namespace content
