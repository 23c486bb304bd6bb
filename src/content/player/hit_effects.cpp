#include "content/player/hit_effects.hpp"

#include "content/player/bursts.hpp"
#include "game/combat/base_damage.hpp"
#include "game/combat/projectile_kinds.hpp"

namespace content {
namespace {

/// Effects are placed at an enemy's feet.
constexpr Vec2 chest{0.f, 0.8f};

ParticleSettings Pierce() {
    ParticleSettings lance = Flash("fx/thrust", Hue::blossom, 3.2f, 0.16f);
    lance.sizeOverLife = {1.2f, 1.f, 0.9f};
    return lance;
}

ParticleSettings Dust() {
    ParticleSettings dust = Motes("fx/smoke", Color::Hex(0xc9d2dc), 9, 9.f, 0.9f);
    dust.material = Material::Unlit();
    dust.shape = EmitterShape::Disc(0.3f);
    dust.shape.center = -chest;
    dust.gravity = {0.f, 1.5f};
    dust.colorOverLife = {Color::White().WithAlpha(0.8f), Color::White().WithAlpha(0.6f),
                          Color::White().WithAlpha(0.f)};
    dust.lifetime = {0.45f, 0.75f};
    return dust;
}

/// On the ground under the enemy, which stands in it.
ParticleSettings Crack() {
    ParticleSettings crack = At(-chest, Mark("fx/crack", Color::Hex(0x2a2140, 0.8f), 3.2f, 0.5f));
    crack.sorting = {SortingLayer::GroundEffects, 1};
    return crack;
}

/// Drops from above the enemy's head and stops dead on it, knuckles first.
ParticleSettings FallingFist() {
    return {.sprite = Sprites::Get("weapons/faustgottes"),
            .material = Material::Unlit(),
            .burst = 1,
            .shape = {.center = {0.f, 1.9f}},
            .direction = -90.f,
            .spread = 0.f,
            .lifetime = 0.34f,
            .speed = 30.f,
            .drag = 16.f,
            .size = 2.3f,
            .sizeOverLife = {1.3f, 1.f, 1.f, 0.95f},
            .colorOverLife = {Color::White(), Color::White(), Color::White(), Color::White().WithAlpha(0.f)},
            .rotation = -90.f};
}

ParticleSettings Flames() {
    ParticleSettings flames = Motes("fx/flame", Hue::fire, 8, 5.f, 1.2f);
    flames.shape = EmitterShape::Disc(0.45f);
    flames.gravity = {0.f, 9.f};
    flames.colorOverLife = {Color::White(), Hue::sun, Hue::fire, Hue::fire.WithAlpha(0.f)};
    return flames;
}

/// The first layer lasts longest, since the rules remove a hit effect when that one has ended.
std::vector<ParticleSettings> LayersOf(WeaponType type) {
    const Between<float> anyAngle{0.f, 360.f};
    switch (type) {
        case WeaponType::LASERSCHWERT:
            return {Sparks(Hue::electric, 8, 18.f), Tilted({50.f, 130.f}, Mark("fx/cut", Hue::electric, 4.f, 0.22f))};
        case WeaponType::SCYTHE:
            return {Motes("fx/flame", Hue::dusk, 6, 6.f, 0.8f),
                    Tilted({-35.f, 35.f}, Mark("fx/cut", Hue::dusk, 4.6f, 0.25f))};
        case WeaponType::RAPIER:
            // Run through: a lance of light straight across, and a glint where the point went in.
            return {Motes("fx/star", Hue::blossom, 5, 8.f, 0.45f), Tilted({-12.f, 12.f}, Pierce()),
                    Mark("fx/spark", Hue::blossom, 2.4f, 0.18f)};
        case WeaponType::SHURIKEN:
            return {Sparks(Hue::moon, 5, 13.f), Tilted(anyAngle, Mark("fx/spark", Color::Hex(0x6cc8e0), 1.9f, 0.18f))};
        case WeaponType::SPEAR:
            return {Sparks(Hue::sun, 9, 20.f), Shockwave(Hue::sun, 3.4f, 0.25f),
                    Mark("fx/spark", Color::Hex(0xffc83c), 2.4f, 0.2f)};
        case WeaponType::FAUSTGOTTES:
            // The fist comes down from the sky and splits the ground; dust flies, and gold sparks from the cuff.
            return {Dust(), Crack(), FallingFist(), Tilted(anyAngle, Flash("fx/impact", Hue::sun, 2.8f, 0.18f)),
                    Sparks(Hue::sun, 9, 20.f)};
        case WeaponType::FLAMETHROWER:
            // The fire bursts on the enemy and licks upwards.
            return {Flames(), Tilted(anyAngle, Flash("fx/blast", Hue::fire.WithAlpha(0.8f), 2.2f, 0.3f)),
                    Sparks(Hue::sun, 5, 10.f)};
    }
    return {Sparks(Hue::moon, 4, 10.f)};
}

/// Takes a layer written in world units to the scale at which hit effects are shown.
void FitToHit(ParticleSettings& layer) {
    layer.shape.center = (chest + layer.shape.center) / hitEffectScale;
    layer.gravity = layer.gravity / hitEffectScale;
    layer.speed = {layer.speed.min / hitEffectScale, layer.speed.max / hitEffectScale};
    layer.size = {layer.size.min / hitEffectScale, layer.size.max / hitEffectScale};
}

Template SkyBolt() {
    ParticleSettings bolt = Tilted({-9.f, 9.f}, Flash("fx/lightning", Color::White(), 1.f, 0.26f));
    bolt.sizeOverLife = 1.f;
    bolt.colorOverLife = {Color::White(), Color::White().WithAlpha(0.5f), Color::White(),
                          Color::White().WithAlpha(0.f)};
    // No ring and only a faint glow, which would hide the fist that lands with it.
    return Burst("Lightning",
                 {At(chest, bolt), At(chest, Flash("fx/glow", Hue::electric.WithAlpha(0.25f), 4.f, 0.2f))});
}

}  // namespace

Template HitEffectOf(WeaponType type) {
    std::vector<ParticleSettings> layers = LayersOf(type);
    std::ranges::for_each(layers, FitToHit);
    return {"Hit", [layers](Object& hit) { AddLayers(hit, layers); }};
}

void LoadHitResources() {
    Resources::AddTemplate(FlamethrowerModifier::effectPath,
                           Burst("FlameHit", {At(chest, Flash("fx/glow", Hue::fire.WithAlpha(0.6f), 3.4f, 0.25f)),
                                              At(chest, Motes("fx/flame", Hue::fire, 5, 5.f, 1.1f))}));
    Resources::AddTemplate(FaustGottesModifier::effectPath, SkyBolt());
}

}  // namespace content
