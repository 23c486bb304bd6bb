/*
 * Builds the templates of what threatens the player besides the enemies themselves, and of the
 * warnings that come before. Harmful objects get their damage from the tuning in enemies.json
 * through `MakeHarmful`, so that has to be loaded before they are built. Spawners and meteors
 * carry further templates for their warnings and blasts, and both share `BuildCountdown` and
 * `BuildBlast`. Radii and durations come from the constants and fields of the rules, which keeps
 * the pictures in line with what really hurts. The animations are formulas of age, and so start
 * over with each activation.
 */
#include "content/enemies/hazards.hpp"

#include "content/enemies/anatomy.hpp"
#include "content/enemies/enemy_colors.hpp"
#include "content/enemies/enemy_data.hpp"
#include "content/enemies/flourish.hpp"
#include "content/enemies/lane.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "game/enemies/enemy_collision_damage.hpp"
#include "game/enemies/hazards/edge_runner_spawner.hpp"
#include "game/enemies/hazards/explosion_spawner.hpp"
#include "game/enemies/hazards/hint.hpp"
#include "game/enemies/hazards/hint_line.hpp"
#include "game/enemies/hazards/meteor_behavior.hpp"
#include "game/enemies/states/charge_states.hpp"

namespace content {
namespace {

// Both share a layer; the lower order keeps warnings beneath whatever does the harm.
constexpr Sorting warningSorting{SortingLayer::Hazards, -1};
constexpr Sorting harmSorting{SortingLayer::Hazards, 1};

// Makes an object hurt on touch, with the damage filed under `tuning`. The collider is a trigger,
// so it reports contacts without pushing anyone. It is returned so that a caller can change it, as
// the explosion does.
Collider& MakeHarmful(Object& hazard, float radius, std::string_view tuning) {
    hazard.SetLayer("EnemyAttack");
    hazard.Add<EnemyCollisionDamage>(ConfigurationOf(tuning));
    Collider& collider = hazard.Add<CircleCollider>(radius);
    collider.trigger = true;
    return collider;
}

void BuildEdgeRunner(Object& runner) {
    // Half the lane's width as a radius makes the runner fill its lane exactly.
    MakeHarmful(runner, EdgeRunnerSpawner::laneWidth / 2.f, "EdgeRunner");
    runner.Add<RigidBody>();

    runner.Add<Light2D>(7.f, EnemyColors::harm, 0.6f);
    runner.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("enemies/blot"),
                                                .material = Material::Unlit(),
                                                .loop = true,
                                                .rate = 30.f,
                                                .shape = EmitterShape::Disc(1.9f),
                                                .lifetime = {0.4f, 0.7f},
                                                .size = {0.4f, 1.1f},
                                                .sizeOverLife = {1.f, 0.8f, 0.f},
                                                .colorOverLife = Color::White()});
    SpriteRenderer& eye = AddPicture(runner, "hazards/edge_eye", harmSorting, [](SpriteRenderer& picture, float age) {
        // Pops up within a sixth of a second, then quivers by 4% of its height. Only the picture
        // changes, so the collider keeps its size.
        picture.Host().SetLocalScale(Vec2{1.f, 1.f + 0.04f * std::sin(age * 14.f)} * PopIn(age * 6.f));
        picture.Host().SetLocalRotation(4.f * std::sin(age * 9.f));
    });
    eye.material.distorsionScale = 2.f;
    eye.material.distorsionDirection = {0.f, -3.f};
    eye.material.distorsionStrength = 0.012f;
}

/// The ring shows where, and the disc that grows to meet it shows when.
void BuildCountdown(Object& marker, float seconds) {
    marker.SetTag(WarningTags::blast);
    AddPicture(marker, "hazards/warning_ring", warningSorting, [](SpriteRenderer& ring, float age) {
        // Closes in from 1.25 times the blast's radius and rests on the true radius after a
        // seventh of a second, so the ring overstates the danger only for a moment.
        ring.Host().SetLocalScale(Vec2::All(blastRadius * Lerp(1.25f, 1.f, SmoothStep(age * 7.f))));
        ring.Host().SetLocalRotation(25.f * age);
        ring.color.a = Clamp01(age * 10.f);
    });
    // The disc has the ring's final scale exactly when `seconds` are over; with 2 seconds it has
    // half that radius after 1. The duration is captured by value, because the formula runs long
    // after this function has returned.
    AddPicture(marker, "hazards/warning_fill", warningSorting, [seconds](SpriteRenderer& fill, float age) {
        fill.Host().SetLocalScale(Vec2::All(blastRadius * Clamp01(age / seconds)));
    });
}

// Adds only the looks of a blast, no collider or damage, so that explosions and meteor impacts can
// share it. It returns the scorch mark's system for callers that need to change its settings.
ParticleSystem& BuildBlast(Object& blast) {
    constexpr Color white = Color::White();
    // The scorch mark lasts longest. It is the first particle system, and so decides when the blast is removed.
    auto& scorch = blast.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("hazards/scorch"),
                                                              .material = Material::Lit(),
                                                              .sorting = {SortingLayer::Shadows, -1},
                                                              .burst = 1,
                                                              .lifetime = 2.5f,
                                                              .size = blastRadius,
                                                              .colorOverLife = {white, white, white.WithAlpha(0.f)},
                                                              .rotation = {0.f, 360.f}});
    blast.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("fx/smoke"),
                                               .material = Material::Unlit(),
                                               .burst = 10,
                                               .shape = EmitterShape::Disc(blastRadius * 0.6f),
                                               .lifetime = {0.5f, 0.9f},
                                               .speed = {1.f, 3.f},
                                               .drag = 3.f,
                                               .gravity = {0.f, 3.f},
                                               .size = {1.6f, 2.6f},
                                               .sizeOverLife = {0.7f, 1.2f},
                                               .color = {EnemyColors::ink.WithAlpha(0.7f), EnemyColors::paleInk},
                                               .rotation = {0.f, 360.f}});
    blast.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("fx/streak"),
                                               .material = Material::Additive(0.5f),
                                               .sorting = harmSorting,
                                               .burst = 22,
                                               .shape = EmitterShape::Disc(1.f),
                                               .lifetime = {0.3f, 0.6f},
                                               .speed = {6.f, 14.f},
                                               .drag = 5.f,
                                               .size = {0.5f, 0.9f},
                                               .color = {EnemyColors::harm, Color::Hex(0xffc0b0)},
                                               .stretch = 0.06f});

    auto& light = blast.Add<Light2D>(3.f * blastRadius, EnemyColors::harm);
    // The picture's formula also dims the light. It may hold the light by reference because both
    // belong to the same blast, the picture being its child.
    AddPicture(blast, "hazards/explosion", harmSorting, [&light](SpriteRenderer& flash, float age) {
        flash.Host().SetLocalScale(Vec2::All(blastRadius * Lerp(0.85f, 1.f, Clamp01(age * 20.f))));
        // Fully opaque for 0.14 seconds, then gone by 0.24. The light takes longer and goes out at
        // 0.4.
        flash.color.a = 1.f - SmoothStep((age - 0.14f) * 10.f);
        light.intensity = 1.5f * Clamp01(1.f - age * 2.5f);
    });
    AddPicture(blast, "hazards/shockwave", harmSorting, [](SpriteRenderer& wave, float age) {
        // The wave starts fast and slows down. By 0.2 seconds it has faded out, at about 1.26
        // times the blast's radius, so it never shows at its full 1.35.
        const float spread = 1.f - std::exp(-9.f * age);
        wave.Host().SetLocalScale(Vec2::All(blastRadius * Lerp(0.8f, 1.35f, spread)));
        wave.color.a = Clamp01(0.9f - age * 4.5f);
    });
    return scorch;
}

void BuildExplosionSpawner(Object& self) {
    auto& spawner = self.Add<ExplosionSpawner>();
    // The warning's duration is read once, here, and copied into the formula. A later change to
    // the spawner's `warningDuration` would not reach the countdown.
    spawner.warningTemplate = {
        "ExplosionWarning", [seconds = spawner.warningDuration](Object& marker) { BuildCountdown(marker, seconds); }};
    spawner.explosionTemplate = {"Explosion", [](Object& explosion) {
                                     // The collider starts switched off, so an explosion does no
                                     // harm by merely appearing.
                                     MakeHarmful(explosion, blastRadius, "Explosion").SetEnabled(false);
                                     BuildBlast(explosion);
                                 }};
}

void BuildMeteor(Object& self) {
    auto& meteor = self.Add<MeteorBehavior>();
    // The countdown lasts as long as the flight, so the disc meets the ring just as the flight
    // time ends.
    meteor.targetMarkerTemplate = {"MeteorWarning",
                                   [](Object& marker) { BuildCountdown(marker, MeteorBehavior::flightDuration); }};
    // Here the scorch mark's system is told to remove the impact when it is done. As it outlasts
    // the smoke and the sparks, nothing is cut short.
    meteor.explosionParticles = {"MeteorImpact",
                                 [](Object& impact) { BuildBlast(impact).settings.removeWhenDone = true; }};
    // One order below the scorch mark, so that the burn is drawn over the crater.
    meteor.spawnTemplate = {"Crater", [](Object& crater) {
                                AddPicture(crater, "hazards/crater", {SortingLayer::Shadows, -2});
                            }};

    self.Add<Light2D>(6.f, EnemyColors::harm);
    AddPicture(self, "hazards/meteor", harmSorting, [](SpriteRenderer& rock, float age) {
        rock.Host().SetLocalScale({1.f, 1.f + 0.06f * std::sin(age * 30.f)});
    });
}

void BuildSpawnHint(Object& hint) {
    hint.SetTag(WarningTags::spawn);
    hint.Add<Hint>();
    AddPicture(hint, "hazards/spawn_hint", {SortingLayer::GroundEffects}, [](SpriteRenderer& pool, float age) {
        // The pool has popped up after about 0.29 seconds and from then on pulses by 5%.
        pool.Host().SetLocalScale(Vec2::All(PopIn(age * 3.5f) * (1.f + 0.05f * std::sin(age * 16.f))));
    });
    // Tall grass may hide the pool, but not this.
    AddPicture(hint, "fx/ring", warningSorting, [](SpriteRenderer& ring, float age) {
        // Runs from 0 to 1 twice a second. The ring starts wide and invisible, and is smallest and
        // brightest just before it starts over: at an age of 0.75 this is 0.5, for a scale of 2.35
        // at half alpha.
        const float closing = std::fmod(age * 2.f, 1.f);
        ring.Host().SetLocalScale(Vec2{1.f, 0.68f} * Lerp(2.9f, 1.8f, closing));
        ring.color = EnemyColors::harm.WithAlpha(closing);
    });
    // The blots rise in the hint's own space, from a box about as flat as the pool.
    hint.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("enemies/blot"),
                                              .material = Material::Unlit(),
                                              .loop = true,
                                              .rate = 10.f,
                                              .worldSpace = false,
                                              .shape = EmitterShape::Box({1.1f, 0.4f}),
                                              .direction = 90.f,
                                              .spread = 10.f,
                                              .lifetime = {0.4f, 0.6f},
                                              .speed = {1.5f, 2.8f},
                                              .size = {0.25f, 0.45f},
                                              .sizeOverLife = {1.f, 0.8f, 0.f},
                                              .colorOverLife = Color::White()});
}

/// The hint comes lowered and foreshortened. Its picture undoes both, to lie just where the boss's body will be.
void BuildChargeHint(Object& hint) {
    using Charge = ChargeTowardsRandomPositionState;
    const Anatomy& boss = Anatomies::maya;
    // Solves `hintOffset + hintScale * position = center` for the child's position. With an offset
    // of -0.5, a scale of 0.5 and a centre at 1, that is 3, and -0.5 + 0.5 * 3 is 1 again. The
    // inverse scale on the next line makes the marker round.
    Object& upright = hint.AddChild("Upright", (boss.center - Charge::hintOffset) / Charge::hintScale);
    upright.SetLocalScale(Vec2::All(1.f) / Charge::hintScale);

    // The picture's own radius at scale 1. Dividing by it gives the marker the boss's radius: a
    // boss of radius 1 needs a scale of 0.5.
    constexpr float artRadius = 2.f;
    // `boss` is itself a reference, so the capture refers to the anatomy and not to a local
    // variable that ends with this function.
    AddPicture(upright, "hazards/charge_marker", warningSorting, [&boss](SpriteRenderer& marker, float age) {
        marker.Host().SetLocalScale(Vec2::All(boss.radius / artRadius * PopIn(age * 5.f)));
        marker.Host().SetLocalRotation(-90.f * age);
    });
}

}  // namespace

// Like the other templates below, it is made at the first call and then shared, so each caller
// gets a reference to the same one.
const Template& EdgeRunnerSpawnerTemplate() {
    static const Template spawner("EdgeRunnerSpawner", [](Object& self) {
        self.Add<EdgeRunnerSpawner>().edgeRunnerTemplate = {"EdgeRunner", BuildEdgeRunner};
    });
    return spawner;
}

const Template& ExplosionSpawnerTemplate() {
    static const Template spawner("ExplosionSpawner", BuildExplosionSpawner);
    return spawner;
}

const Template& MeteorTemplate() {
    static const Template meteor("Meteor", BuildMeteor);
    return meteor;
}

const Template& SpawnHintTemplate() {
    static const Template hint("Hint", BuildSpawnHint);
    return hint;
}

const Template& HintLineTemplate() {
    static const Template line("HintLine", [](Object& self) {
        // The tag sets the line apart from the blast and spawn warnings, which carry tags of their
        // own.
        self.SetTag(WarningTags::line);
        Lane::AddTo(self);
        self.Add<HintLine>();
    });
    return line;
}

const Template& ChargeHintTemplate() {
    static const Template hint("ChargeHint", BuildChargeHint);
    return hint;
}

}  // namespace content
