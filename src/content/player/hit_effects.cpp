#include "content/player/hit_effects.hpp"

#include "content/player/bursts.hpp"
#include "game/combat/base_damage.hpp"
#include "game/combat/projectile_kinds.hpp"

namespace content {
namespace {

/// Effects are placed at an enemy's feet.
constexpr Vec2 chest{0.f, 0.8f};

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
            return {Motes("fx/star", Hue::blossom, 5, 8.f, 0.45f), Mark("fx/spark", Hue::blossom, 2.4f, 0.18f)};
        case WeaponType::SHURIKEN:
            return {Sparks(Hue::moon, 5, 13.f), Tilted(anyAngle, Mark("fx/spark", Color::Hex(0x6cc8e0), 1.9f, 0.18f))};
        case WeaponType::SPEAR:
            return {Sparks(Hue::sun, 9, 20.f), Shockwave(Hue::sun, 3.4f, 0.25f),
                    Mark("fx/spark", Color::Hex(0xffc83c), 2.4f, 0.2f)};
        case WeaponType::FAUSTGOTTES:
            return {Sparks(Hue::electric, 10, 22.f), Tilted(anyAngle, Mark("fx/impact", Hue::electric, 2.6f, 0.2f))};
        case WeaponType::FLAMETHROWER: break;
    }
    return {Sparks(Hue::fire, 4, 10.f)};
}

/// Takes a layer written in world units to the scale at which hit effects are shown.
void FitToHit(ParticleSettings& layer) {
    layer.shape.center = chest / hitEffectScale;
    layer.gravity = layer.gravity / hitEffectScale;
    layer.speed = {layer.speed.min / hitEffectScale, layer.speed.max / hitEffectScale};
    layer.size = {layer.size.min / hitEffectScale, layer.size.max / hitEffectScale};
}

Template SkyBolt() {
    ParticleSettings bolt = Tilted({-9.f, 9.f}, Flash("fx/lightning", Color::White(), 1.f, 0.26f));
    bolt.sizeOverLife = 1.f;
    bolt.colorOverLife = {Color::White(), Color::White().WithAlpha(0.5f), Color::White(),
                          Color::White().WithAlpha(0.f)};
    return Burst("Lightning", {At(chest, Flash("fx/glow", Hue::electric.WithAlpha(0.5f), 6.f, 0.3f)),
                               Shockwave(Hue::electric, 4.f, 0.35f), At(chest, bolt)});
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
