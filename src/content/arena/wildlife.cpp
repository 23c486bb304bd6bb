// Butterflies, seed heads and fireflies.

#include "content/arena/arena_parts.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/arena/butterflies.hpp"
#include "game/arena/pollen_trigger.hpp"
#include "game/services/map_manager.hpp"

namespace content {
namespace {

// The collider and the mover sit on the root, which stays at ground level. Only the Flier child is
// lifted and tilted by the animations, so the shadow, hung on the root beside it, stays on the
// ground below.
void BuildButterfly(Object& butterfly) {
    butterfly.SetLayer("Decoration");
    butterfly.Add<RigidBody>();
    butterfly.Add<CircleCollider>(3.f).trigger = true;
    butterfly.Add<SortingGroup>();
    butterfly.Add<ButterflyMovement>();

    SpriteRenderer& shadow = AddArenaSprite(butterfly, "butterfly_shadow", {}, {SortingLayer::Shadows});
    shadow.Host().SetName("butterflyShadow");
    shadow.material.color.a = 0.4f;

    Object& flier = butterfly.AddChild("Flier");
    Object& wings = flier.AddChild("Wings");
    // Both wings share one sprite and one place, and the second is flipped. Scaling their parent
    // in x then folds the two together.
    for (const bool left : {false, true}) {
        SpriteRenderer& wing = AddArenaSprite(wings, "butterfly_wing", {}, {}, Material::Unlit());
        wing.flipX = left;
        wing.material.color = {2.4f, 1.2f, 1.35f};  // Or it would be lost on a meadow of its own colour.
    }
    AddArenaSprite(flier, "butterfly_body", {}, {}).Host().SetName("butterflyBody");

    // Makes a pose function for one animation. `moment` runs through a full cycle from 0 to 1, and
    // since `beats` is a whole number, the pose at 1 equals that at 0 and the loop has no jump.
    // The wings' width goes between 1 and 0.2, and the height between 0.8 and 1.2 times `height`:
    // 2.4 to 3.6 for "Fly".
    const auto beating = [&flier, &wings](int beats, float height, float lean) {
        // The numbers are captured by copy, as they are gone once `beating` returns. The two
        // objects are captured by reference, so the pose must not outlive this butterfly's
        // children.
        return [&flier, &wings, beats, height, lean](float moment) {
            const float turn = 2.f * pi * moment;
            wings.SetLocalScale({0.6f + 0.4f * std::cos(turn * static_cast<float>(beats)), 1.f});
            flier.SetLocalPosition({0.f, height * (1.f + 0.2f * std::sin(turn))});
            flier.SetLocalRotation(lean);
        };
    };
    Animator& animator = flier.Add<Animator>();
    // A speed of its own for each butterfly keeps the swarm from beating in step.
    animator.speed = Random::Looks().Range(0.8f, 1.2f);
    animator.AddAnimation({"Rest", 1.6f, true, beating(1, 0.6f, 10.f)});
    animator.AddAnimation({"Fly", 0.8f, true, beating(5, 3.f, 35.f)});
    // The two transitions test one flag for opposite values, so the flier can always get back out
    // of either state.
    animator.AddTransition({"Rest", "Fly", "isMoving", true});
    animator.AddTransition({"Fly", "Rest", "isMoving", false});
}

// One puff of 14 seeds that removes itself when done. The repeated white holds the seeds opaque
// for a while before they fade to clear.
void BuildPollenBurst(Object& burst) {
    burst.Add<ParticleSystem>(
        ParticleSettings{.sprite = Sprites::Get("arena/pollen_seed"),
                         .material = Material::Unlit(),
                         .burst = 14,
                         .removeWhenDone = true,
                         .lifetime = {1.4f, 2.6f},
                         .speed = {1.f, 4.f},
                         .drag = 2.5f,
                         .gravity = {0.7f, 0.6f},
                         .flutter = 0.2f,
                         .size = {0.6f, 1.f},
                         .colorOverLife = {Color::White(), Color::White(), Color::White().WithAlpha(0.f)},
                         .rotation = {-40.f, 40.f},
                         .spin = {-40.f, 40.f}});
}

void AddSeedHeads(Object& wildlife) {
    constexpr int clumps = 22;
    const Template burst("PollenBurst", BuildPollenBurst);
    RandomStream& random = Random::Looks();
    // Stems stand up to 1.2 from their clump's centre, so a margin of 3 keeps them at least 1.8
    // inside the bound.
    const float reach = MapManager::maxBound() - 3.f;

    for (int clump = 0; clump < clumps; ++clump) {
        const Vec2 center{random.Range(-reach, reach), random.Range(-reach, reach)};
        // A clump too near the dial is dropped and not drawn again, so 22 is the most there can
        // be. With the scatter of 1.2, stems still keep 0.8 clear of the dial's radius.
        if (center.Length() < dialRadius + 2.f) continue;
        // Counting down draws the number of stems once. As the bound of a loop that counts up, it
        // would be drawn anew at each test.
        for (int left = random.Range(1, 4); left > 0; --left) {
            Object& stem =
                AddArenaSprite(wildlife, "pollen_stem", center + random.InsideUnitCircle() * 1.2f, {}).Host();
            stem.SetLayer("Decoration");
            stem.Add<SortingGroup>();
            // Raised by its own radius, the circle starts at the stem's foot and ends at 0.8,
            // around the puff at 0.62. `DefineLayers` lets "Decoration" meet only the player.
            stem.Add<CircleCollider>(0.4f, Vec2{0.f, 0.4f}).trigger = true;
            auto& trigger = stem.Add<PollenTrigger>();
            trigger.pollenEffectTemplate = burst;
            trigger.pollenObject = AddArenaSprite(stem, "pollen_puff", {0.06f, 0.62f}, {}).Host();
        }
    }
}

void AddFireflies(Object& wildlife) {
    // Each firefly lights up twice in its life and starts and ends clear, so none pops in or out.
    constexpr Color dark = Color::White().WithAlpha(0.f), dim = Color::White().WithAlpha(0.25f),
                    bright = Color::White();
    // At 22 a second and a mean life of 5.5 seconds, some 120 are alive at once. The prewarm has
    // them there from the start.
    wildlife.AddChild("Fireflies")
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("arena/firefly"),
                                              .sorting = {SortingLayer::Effects, -9},
                                              .loop = true,
                                              .rate = 22.f,
                                              .prewarm = true,
                                              .shape = EmitterShape::Box(Vec2::All(MapManager::mapSideLength - 4.f)),
                                              .lifetime = {4.f, 7.f},
                                              .speed = {0.1f, 0.4f},
                                              .flutter = 0.5f,
                                              .size = {0.5f, 1.f},
                                              .color = {Color::Hex(0xd8ffb0, 0.8f), Color::Hex(0xb0f0ff, 0.6f)},
                                              .colorOverLife = {dark, bright, dim, bright, dark}});
}

}  // namespace

void AddWildlife(Object& arena) {
    Object& wildlife = arena.AddChild("Wildlife");

    auto& butterflies = wildlife.AddChild("Butterflies").Add<ButterflySpawner>();
    butterflies.butterflyTemplate = Template("Butterfly", BuildButterfly);
    butterflies.butterflyCount = 12;
    butterflies.spawnAreaMin = Vec2::All(MapManager::minBound() + 4.f);
    butterflies.spawnAreaMax = Vec2::All(MapManager::maxBound() - 4.f);

    AddSeedHeads(wildlife);
    AddFireflies(wildlife);
}

}  // namespace content
