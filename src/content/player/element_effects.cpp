/*
 * Sets up four pools, each with the template for its objects. The build functions run when a
 * template makes an object, and put the component that does the work together with its pictures.
 * Large glows share one sorting behind the figures, while small particles keep their usual one.
 */
#include "content/player/element_effects.hpp"

#include "content/player/bursts.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/combat/electric_chain.hpp"
#include "game/combat/explosion.hpp"
#include "game/combat/light_damage.hpp"

namespace content {
namespace {

/// Large bright effects lie behind the figures, which then stand black against them and are not washed out.
constexpr Sorting backlight{SortingLayer::GroundEffects, 1};

/// Its radius is one unit, so that the run's explosion radius is in world units, as its tooltip says.
void BuildBlast(Object& blast) {
    blast.SetLayer("PlayerAttack");
    blast.Add<SpriteRenderer>(Sprites::Get("fx/blast"), backlight, shining);
    // The trigger and the particles are built for a radius of one, so scaling the object to 3
    // gives a trigger of radius 3.
    blast.Add<CircleCollider>(1.f).trigger = true;
    blast.Add<ExplosionDamage>();

    // Everything has to be over within the blast's half second.
    ParticleSettings fire = Tilted({0.f, 360.f}, Flash("fx/blast", Hue::fire, 1.f, 0.36f));
    fire.sorting = backlight;
    fire.sizeOverLife = {0.35f, 0.75f, 0.92f, 1.f, 1.03f};
    fire.colorOverLife = {Color::White(), Color::Hex(0xffd090), Color::Hex(0xff9050, 0.7f), Color::Hex(0xc05030, 0.f)};
    ParticleSettings embers = Motes("fx/dot", Hue::fire, 10, 2.4f, 0.07f);
    // The usual lifetime of up to 0.7 seconds would outlast the blast. The fire takes 0.36 and the
    // sparks at most 0.34.
    embers.lifetime = {0.3f, 0.48f};
    embers.gravity = {0.f, 1.f};
    ParticleSettings sparks = Sparks(Hue::sun, 8, 5.f);
    // Far below the usual 0.4 to 0.7, to suit a blast that is only one unit in radius.
    sparks.size = {0.08f, 0.13f};
    AddLayers(blast.AddChild("Particles"), {fire, embers, sparks});
}

void BuildBolt(Object& bolt) {
    bolt.Add<ElectricChainLineRenderer>();
    const auto addStrand = [&bolt](float width, Color color, int order) {
        auto& strand = bolt.Add<LineRenderer>(Sorting{SortingLayer::Effects, order}, shining);
        strand.SetWidth(width);
        strand.color = color;
    };
    // From wide and faint to thin and white, each strand sorted above the one before, which gives
    // a halo, a body and a bright core.
    addStrand(0.55f, Hue::electric.WithAlpha(0.18f), 1);
    addStrand(0.24f, Hue::electric.WithAlpha(0.8f), 2);
    addStrand(0.09f, Color::White(), 3);
    AddLayers(bolt, {Tilted({0.f, 90.f}, Flash("fx/spark", Hue::electric, 1.5f, 0.2f))});
}

void BuildLightBeam(Object& beam) {
    beam.Add<LightEffect>();

    ParticleSettings shaft = Flash("fx/light_beam", Hue::sun.WithAlpha(0.6f), 1.f, 0.45f);
    shaft.sizeOverLife = {0.95f, 0.85f, 0.8f, 0.75f};
    ParticleSettings pool = Flash("fx/sun_seal", Hue::sun.WithAlpha(0.6f), 2.8f, 0.6f);
    // Shaft and pool lie behind the figures; the motes do not.
    shaft.sorting = pool.sorting = backlight;
    AddLayers(beam, {pool, shaft, At({0.f, 0.6f}, Motes("fx/spark", Hue::sun, 5, 5.f, 0.7f))});
}

}  // namespace

void AddElementPools(Object& pools) {
    pools.Add<ExplosionDamagePool>(Template("Blast", BuildBlast), 20);
    // The chain reaction has no picture of its own. The visible strands belong to the bolts, which
    // are pooled separately.
    pools.Add<ElectricChainReactionPool>(
        Template("ChainReaction", [](Object& chain) { chain.Add<ElectroChainReaction>(); }), 20);
    pools.Add<ElectricChainLineRendererPool>(Template("Bolt", BuildBolt), 30);
    pools.Add<LightDamagePool>(Template("LightBeam", BuildLightBeam), 30);
}

}  // namespace content
