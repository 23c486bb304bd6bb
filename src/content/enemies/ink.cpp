/*
 * Leaves a short-lived set of effects where an enemy stood: its sprite dissolving, a spray of
 * particles and a stain. BurstIntoInk makes one root object at the feet, gives it the enemy's
 * scale and lets the helpers hang their parts on it. The figure and the spray are children with
 * scales of their own, while the stain sits on the root. Nothing is handed back to the caller, so
 * the stain's particle system, which removes itself when done, also ends the life of the whole
 * group. Any part that is added must therefore finish within the stain's 3.5 seconds.
 */
#include "content/enemies/ink.hpp"

#include "content/enemies/enemy_colors.hpp"
#include "content/enemies/flourish.hpp"
#include "engine/render/particle_system.hpp"

namespace content {
namespace {

constexpr float dissolveTime = 0.32f;

// The dissolve scale is drawn anew for each figure, so that two enemies of one kind do not break
// up in the same pattern.
void AddDissolvingFigure(Object& remains, Sprite figure) {
    Material material = Material::EnemyShader();
    material.dissolveScale = Random::Looks().Range(40.f, 60.f);
    material.dissolveOutlineThickness = 0.06f;
    material.dissolveOutlineColor = EnemyColors::violet;

    // A child of its own, because the squash below would otherwise deform the spray and the stain
    // as well.
    Object& shape = remains.AddChild("Figure");
    shape.Add<Flourish>(shape.Add<SpriteRenderer>(figure, Sorting{}, material), [](SpriteRenderer& picture, float age) {
        const float gone = Clamp01(age / dissolveTime);
        picture.material.dissolveAmount = gone;
        // The flash takes only the first quarter of the time: at age 0.08, `gone` is 0.25 and the
        // amount has reached 0, where the clamp holds it.
        picture.material.hitEffectAmount = Clamp01(1.f - 4.f * gone);
        // The figure starts slightly stretched, at 1 by 1.1, and ends flattened at 1.35 by 0.65.
        // This multiplies with the enemy's scale on the root.
        picture.Host().SetLocalScale({1.f + 0.35f * gone, 1.1f - 0.45f * gone});
        picture.SetEnabled(gone < 1.f);
    });
}

// The settings do not depend on the body's size, because BurstIntoInk gives this object a scale
// equal to the radius.
void AddSpray(Object& spray) {
    spray.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("enemies/droplet"),
                                               .material = Material::Unlit(),
                                               .burst = 11,
                                               .shape = EmitterShape::Disc(0.6f),
                                               .lifetime = {0.3f, 0.5f},
                                               .speed = {6.f, 13.f},
                                               .drag = 4.f,
                                               .gravity = {0.f, -16.f},
                                               .size = {0.7f, 1.4f},
                                               .sizeOverLife = {1.f, 0.9f, 0.f},
                                               .colorOverLife = Color::White(),
                                               .stretch = 0.03f});
    spray.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("enemies/blot"),
                                               .material = Material::Unlit(),
                                               .burst = 6,
                                               .shape = EmitterShape::Disc(0.7f),
                                               .lifetime = {0.25f, 0.45f},
                                               .speed = {1.5f, 4.5f},
                                               .drag = 4.f,
                                               .size = {0.7f, 1.3f},
                                               .sizeOverLife = {0.6f, 1.f, 0.6f, 0.f},
                                               .colorOverLife = Color::White(),
                                               .rotation = {0.f, 360.f}});
    // The light of its eyes drifts off.
    spray.Add<ParticleSystem>(ParticleSettings{.burst = 4,
                                               .shape = EmitterShape::Disc(0.5f),
                                               .lifetime = {0.5f, 0.9f},
                                               .speed = {1.f, 3.f},
                                               .drag = 3.f,
                                               .gravity = {0.f, 4.f},
                                               .size = {0.35f, 0.6f},
                                               .color = EnemyColors::amber});
}

/// It lasts longest, and takes the rest with it.
void AddStain(Object& remains, float radius) {
    const Color wet = Color::White().WithAlpha(0.7f);
    const Sprite splat = Sprites::Get(Format("enemies/splat_{}", Random::Looks().Range(1, 4)));
    // The root is not scaled by the radius as the spray is, so the size has to include it: a
    // radius of 2 gives a stain between 2.2 and 3 before the root's scale.
    remains.Add<ParticleSystem>(ParticleSettings{.sprite = splat,
                                                 .material = Material::Lit(),
                                                 .sorting = {SortingLayer::Shadows, -1},
                                                 .burst = 1,
                                                 .removeWhenDone = true,
                                                 .worldSpace = false,
                                                 .lifetime = 3.5f,
                                                 .size = {radius * 1.1f, radius * 1.5f},
                                                 .colorOverLife = {wet, wet.WithAlpha(0.5f), wet.WithAlpha(0.f)}});
}

}  // namespace

void BurstIntoInk(Sprite figure, Vec2 feet, Vec2 scale, Vec2 center, float radius) {
    Object& remains = Object::Create("Remains", feet);
    remains.SetLocalScale(scale);
    AddDissolvingFigure(remains, figure);

    // `center` is an offset from the feet within the scaled root. With a scale of 2 and a radius
    // of 0.5, the spray ends up with a total scale of 1.
    Object& spray = remains.AddChild("Spray", center);
    spray.SetLocalScale(Vec2::All(radius));
    AddSpray(spray);
    AddStain(remains, radius);
}

}  // namespace content
