#include "content/player/element_effects.hpp"

#include "content/player/bursts.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/combat/electric_chain.hpp"
#include "game/combat/explosion.hpp"
#include "game/combat/light_damage.hpp"

namespace content {
namespace {

/// Its radius is one unit, so that the run's explosion radius is in world units, as its tooltip says.
void BuildBlast(Object& blast) {
    blast.SetLayer("PlayerAttack");
    blast.Add<SpriteRenderer>(Sprites::Get("fx/blast"), Sorting{SortingLayer::Effects}, shining);
    blast.Add<CircleCollider>(1.f).trigger = true;
    blast.Add<ExplosionDamage>();

    // Everything has to be over within the blast's half second.
    const ParticleSettings fireballs{.sprite = Sprites::Get("fx/smoke"),
                                     .material = Material::Additive(0.2f),
                                     .burst = 9,
                                     .shape = EmitterShape::Disc(0.1f),
                                     .lifetime = {0.3f, 0.48f},
                                     .speed = {0.6f, 2.2f},
                                     .drag = 8.f,
                                     .gravity = {0.f, 1.f},
                                     .size = {0.32f, 0.5f},
                                     .sizeOverLife = {0.6f, 1.f, 0.8f, 0.5f, 0.f},
                                     .colorOverLife = {Color::White(), Hue::sun, Hue::fire.WithAlpha(0.8f),
                                                       Color::Hex(0x8a8590, 0.6f), Color::Hex(0x8a8590, 0.4f)},
                                     .rotation = {-30.f, 30.f}};
    ParticleSettings sparks = Sparks(Hue::sun, 8, 7.f);
    sparks.size = {0.1f, 0.16f};
    AddLayers(blast.AddChild("Particles"), {fireballs, sparks, Shockwave(Hue::sun.WithAlpha(0.45f), 2.f, 0.18f)});
}

void BuildBolt(Object& bolt) {
    bolt.Add<ElectricChainLineRenderer>();
    const auto addStrand = [&bolt](float width, Color color, int order) {
        auto& strand = bolt.Add<LineRenderer>(Sorting{SortingLayer::Effects, order}, shining);
        strand.SetWidth(width);
        strand.color = color;
    };
    addStrand(0.55f, Hue::electric.WithAlpha(0.18f), 1);
    addStrand(0.24f, Hue::electric.WithAlpha(0.8f), 2);
    addStrand(0.09f, Color::White(), 3);
    AddLayers(bolt, {Tilted({0.f, 90.f}, Flash("fx/impact", Hue::electric, 1.3f, 0.2f))});
}

void BuildLightBeam(Object& beam) {
    beam.Add<LightEffect>();

    ParticleSettings shaft = Flash("fx/light_beam", Hue::sun, 1.f, 0.55f);
    shaft.sizeOverLife = {1.15f, 1.f, 0.9f, 0.8f};
    ParticleSettings pool = Flash("fx/shadow", Hue::sun.WithAlpha(0.45f), 2.8f, 0.9f);
    pool.sorting = {SortingLayer::GroundEffects};
    AddLayers(beam, {pool, shaft, At({0.f, 0.6f}, Motes("fx/spark", Hue::sun, 5, 5.f, 0.7f))});
}

}  // namespace

void AddElementPools(Object& pools) {
    pools.Add<ExplosionDamagePool>(Template("Blast", BuildBlast), 20);
    pools.Add<ElectricChainReactionPool>(
        Template("ChainReaction", [](Object& chain) { chain.Add<ElectroChainReaction>(); }), 20);
    pools.Add<ElectricChainLineRendererPool>(Template("Bolt", BuildBolt), 30);
    pools.Add<LightDamagePool>(Template("LightBeam", BuildLightBeam), 30);
}

}  // namespace content
