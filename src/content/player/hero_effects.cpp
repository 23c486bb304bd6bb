/*
 * Offers the hero's effects as templates. Arrival, level-up and switch are bursts that remove
 * themselves, while the dash line and the rain are built by functions of their own that set no
 * such removal. Small helpers adjust one layer each and can be nested in any order, since they
 * change different settings.
 */
#include "content/player/hero_effects.hpp"

#include "content/player/bursts.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/actors/player_tag.hpp"
#include "game/player/level_up_effect.hpp"

namespace content {
namespace {

constexpr Vec2 chest{0.f, 1.1f};

ParticleSettings Attached(ParticleSettings layer) {
    // The particles then move along with their object instead of staying where they were emitted.
    layer.worldSpace = false;
    return layer;
}

/// Behind the figure, which has to stay in plain view.
ParticleSettings Behind(ParticleSettings layer) {
    // One above the dash line, which shares the layer at order 5.
    layer.sorting = {SortingLayer::GroundEffects, 6};
    return layer;
}

void BuildDashLine(Object& object) {
    auto& line = object.Add<LineRenderer>(Sorting{SortingLayer::GroundEffects, 5}, shining);
    line.startWidth = 0.05f;
    line.endWidth = 0.3f;
    line.color = {Hue::electric.WithAlpha(0.7f), Color::White()};
}

void BuildRainfall(Object& rain) {
    // The player is looked up when the rain is built, not when the template is made, so it has to
    // exist by then.
    rain.Add<LevelUpEffect::FollowTarget>().target = FindPlayer();
    // The direction is 14 degrees off straight down, to the left. A middling drop travels 23 *
    // 0.375 = 8.6 units, about 8.4 down and 2.1 left, so the box is shifted up and to the right to
    // make up for it.
    rain.Add<ParticleSystem>(
        ParticleSettings{.sprite = Sprites::Get("fx/streak"),
                         .loop = true,
                         .rate = 160.f,
                         .shape = {EmitterShape::Kind::Box, {28.f, 17.f}, {2.f, 6.f}},
                         .direction = -104.f,
                         .spread = 2.f,
                         .lifetime = {0.3f, 0.45f},
                         .speed = {20.f, 26.f},
                         .size = {0.2f, 0.3f},
                         .color = Hue::moon.WithAlpha(0.42f),
                         .colorOverLife = {Color::White().WithAlpha(0.f), Color::White(), Color::White()},
                         .stretch = 0.04f});
}

}  // namespace

Template DashLine() { return {"DashLine", BuildDashLine}; }

Template DashArrival() {
    // No layer is attached, so the effect stays at the place of arrival when the hero runs on.
    return Burst("DashArrival",
                 {Behind(At(chest, Shockwave(Hue::moon, 4.8f, 0.3f))), Behind(At(chest, Sparks(Hue::moon, 12, 22.f))),
                  Behind(At(chest, Motes("fx/spark", Hue::electric, 8, 9.f, 0.7f)))});
}

Template LevelUpBurst() {
    // No burst and no speed: the rate set below emits about 0.6 * 45 = 27 motes, and gravity alone
    // lifts them.
    ParticleSettings rising = Motes("fx/spark", Hue::sun, 0, 0.f, 0.8f);
    rising.duration = 0.6f;
    rising.rate = 45.f;
    rising.shape = EmitterShape::Box({2.6f, 1.f});
    rising.gravity = {0.f, 18.f};

    // Beam, motes and ring follow the hero, but the stars stay behind in the world. Only the
    // rising motes are not put behind the figure.
    return Burst("LevelUp", {Behind(Attached(Flash("fx/light_beam", Hue::sun, 1.3f, 0.8f))), Attached(rising),
                             Behind(Attached(At(chest, Shockwave(Hue::sun, 8.f, 0.55f)))),
                             Behind(At(chest, Motes("fx/star", Hue::sun, 14, 16.f, 0.75f)))});
}

Template SwitchPuff() {
    // It is placed above the head.
    constexpr Vec2 middle{0.f, -0.8f};
    // These layers are not put behind the figure, unlike those of the arrival.
    return Burst("SwitchPuff",
                 {At(middle, Flash("fx/glow", Hue::moon, 5.f, 0.3f)), At(middle, Shockwave(Hue::moon, 4.f, 0.35f)),
                  At(middle, Motes("fx/spark", Hue::sun, 16, 9.f, 0.45f))});
}

Template Rainfall() { return {"Rainfall", BuildRainfall}; }

}  // namespace content
