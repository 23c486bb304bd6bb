/*
 * Gives an enemy its debuffs and builds the chaos bolt. Each debuff is a holder object under the
 * enemy's "Debuffs" child, pairing the component that carries the rules with a particle system for
 * its look. Most looks take the body's radius, so that a larger enemy emits more particles over a
 * larger area. `AddDebuffs` makes the parent that `AddStaggerDebuffs` then relies on.
 */
#include "content/enemies/enemy_debuffs.hpp"

#include "content/enemies/enemy_colors.hpp"
#include "content/enemies/flourish.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/enemies/debuffs/chaos_projectile.hpp"
#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/debuffs/debuffs.hpp"

namespace content {
namespace {

constexpr Color white = Color::White();
// Stays opaque over the first three stops, so that a particle fades only near its end.
constexpr Gradient fadeLate{white, white, white, white.WithAlpha(0.f)};

/// Of the same plum as the bleeding wreath: a crimson drop on a crowd would pass for the red of a warning.
ParticleSettings DrippingBlood(float radius) {
    return {.sprite = Sprites::Get("fx/droplet"),
            .material = Material::Unlit(),
            .burst = 3,
            .rate = 9.f * radius,
            .shape = EmitterShape::Disc(0.8f * radius),
            .direction = 90.f,
            .spread = 140.f,
            .lifetime = {0.45f, 0.6f},
            .speed = {0.5f, 2.f},
            .gravity = {0.f, -11.f},
            .size = {0.28f, 0.44f},
            .color = {Color::Hex(0xa8449c), Color::Hex(0x7a2e82)},
            .colorOverLife = fadeLate};
}

// The ring and the rate both grow with the radius, which keeps the flames about equally dense: a
// radius of 1 gives 14 flames a second, a radius of 2 gives 28. They live in the enemy's space,
// and so move along with it.
ParticleSettings GreenFlames(float radius) {
    return {.sprite = Sprites::Get("fx/flame"),
            .material = Material::Additive(0.5f),
            .burst = 3,
            .rate = 14.f * radius,
            .worldSpace = false,
            .shape = {EmitterShape::Kind::Ring, Vec2::All(0.75f * radius)},
            .direction = 90.f,
            .spread = 20.f,
            .lifetime = {0.35f, 0.6f},
            .speed = {1.2f, 2.4f},
            .size = {0.55f, 0.95f},
            .sizeOverLife = {0.5f, 1.f, 0.7f, 0.1f},
            .colorOverLife = {Color::Hex(0xd8ff90), Color::Hex(0x50f060), Color::Hex(0x10b060, 0.5f)}};
}

ParticleSettings Frost(float radius) {
    // A flat row as wide as the body, without any speed, so the shards stand still around the
    // feet.
    return {.sprite = Sprites::Get("fx/shard"),
            .material = Material::Unlit(),
            .burst = 3,
            .rate = 8.f * radius,
            .worldSpace = false,
            .shape = EmitterShape::Box({2.f * radius, 0.25f}),
            .lifetime = {0.6f, 0.9f},
            .size = {0.55f, 1.f},
            .sizeOverLife = {0.3f, 1.f, 1.f, 1.f, 0.6f},
            .color = {EnemyColors::ice, Color::Hex(0x70c0ff)},
            .colorOverLife = fadeLate,
            .rotation = {-30.f, 30.f}};
}

ParticleSettings ChaosRifts(float radius) {
    return {.sprite = Sprites::Get("fx/rift"),
            .material = Material::Unlit(),
            .burst = 1,
            .rate = 3.f,
            .worldSpace = false,
            .shape = EmitterShape::Ring(1.1f * radius),
            .lifetime = 0.8f,
            .size = {0.75f, 0.95f},
            .sizeOverLife = {0.2f, 1.f, 1.f, 0.8f, 0.f},
            .colorOverLife = white,
            .spin = 400.f};
}

// Takes no radius: the stars circle in the same small, flattened ring whatever the enemy's size.
ParticleSettings DizzyStars() {
    return {.sprite = Sprites::Get("fx/star"),
            .material = Material::Unlit(),
            .burst = 3,
            .rate = 8.f,
            .worldSpace = false,
            .shape = {EmitterShape::Kind::Ring, {0.6f, 0.18f}},
            .lifetime = 0.5f,
            .size = 0.6f,
            .sizeOverLife = {0.4f, 1.f, 1.f, 0.f},
            .color = Color::Hex(0xffe680),
            .colorOverLife = white,
            .spin = 240.f};
}

ParticleSettings SkidDust(float radius) {
    return {.sprite = Sprites::Get("fx/smoke"),
            .material = Material::Unlit(),
            .sorting = {SortingLayer::GroundEffects},
            .rate = 35.f,
            .shape = EmitterShape::Box({radius, 0.2f}),
            .lifetime = {0.25f, 0.4f},
            .speed = {0.3f, 1.f},
            .size = {0.6f, 0.9f},
            .sizeOverLife = {0.6f, 1.3f},
            .color = Color::Hex(0xcfe4d8, 0.5f),
            .rotation = {0.f, 360.f}};
}

// Hangs one debuff under the enemy's "Debuffs" child, which must exist already, since it is used
// without a check. The debuff gets its own holder at `place`, so its particles are emitted from
// there.
template <class Kind>
void AddDebuff(Object& enemy, float duration, Vec2 place, ParticleSettings look) {
    // The look has to last as long as the debuff and to stay off until then. Both are set here, so
    // the settings above needn't repeat them.
    look.loop = true;
    look.playOnEnable = false;

    Object& holder = enemy.Child("Debuffs")->AddChild("Debuff", place);
    Kind& debuff = holder.Add<Kind>();
    debuff.debuffDuration = duration;
    debuff.debuffVisual = holder.Add<ParticleSystem>(look);
}

// The object itself stays on the ground, while the collider and the picture are raised by the same
// height, so that the bolt hits where it is seen.
void BuildChaosBolt(Object& bolt) {
    // It starts from the feet of the fallen, but flies at the height of a body.
    constexpr Vec2 height{0.f, 0.7f};
    bolt.SetLayer("PlayerAttack");
    bolt.Add<CircleCollider>(0.45f, height).trigger = true;
    bolt.Add<ChaosProjectile>();

    Object& look = bolt.AddChild("Look", height);
    // The trail sits on the raised child, not on the bolt, or it would be drawn along the ground.
    auto& trail = look.Add<TrailRenderer>(Sorting{SortingLayer::Effects, -1}, Material::Additive(0.5f));
    trail.width = {0.55f, 0.f};
    trail.color = FadeOut(EnemyColors::violet);
    AddPicture(look, "fx/rift", {SortingLayer::Effects}, [](SpriteRenderer& rift, float age) {
        rift.Host().SetLocalRotation(age * 720.f);
        rift.Host().SetLocalScale(Vec2::All(1.35f));
    });
}

}  // namespace

// The anatomy is measured at size 1, so both the centre and the radius are scaled first. A radius
// of 0.8 at size 2 counts as 1.6, for example, and makes the flames burn at 22.4 a second.
void AddDebuffs(Object& enemy, const Anatomy& anatomy, float size) {
    const Vec2 center = anatomy.center * size;
    const float radius = anatomy.radius * size;

    enemy.Add<DebuffController>();
    enemy.AddChild("Debuffs");
    AddDebuff<Bleeding>(enemy, 0.f, center, DrippingBlood(radius));  // the run sets its duration
    // The infinite duration means that this debuff has no time limit of its own.
    AddDebuff<Chaos>(enemy, infinity, center, ChaosRifts(radius));
    AddDebuff<Fire>(enemy, 5.f, center, GreenFlames(radius));
    // Placed near the ground rather than at the centre, as the ice gathers at the feet.
    AddDebuff<Freeze>(enemy, 2.f, {0.f, 0.25f}, Frost(radius));
}

// Uses the anatomy unscaled, and so fits figures of size 1. The dust comes from the feet, and the
// stars circle 0.2 above the head.
void AddStaggerDebuffs(Object& enemy, const Anatomy& anatomy) {
    AddDebuff<KnockBack>(enemy, 0.15f, {}, SkidDust(anatomy.radius));
    AddDebuff<Stun>(enemy, 1.f, {0.f, anatomy.height + 0.2f}, DizzyStars());
}

const Template& ChaosBoltTemplate() {
    static const Template bolt("ChaosBolt", BuildChaosBolt);
    return bolt;
}

}  // namespace content
