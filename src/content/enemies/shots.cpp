/*
 * Builds the objects that enemies launch: a damaging ball, a laser and a shot that summons. Each
 * builder first adds the parts that act, then pictures whose functions compute their look from
 * their age. Where timing matters, those functions read the constants of the gameplay classes, so
 * that look and behaviour change together. Each template is made on the first call of its
 * function, and later calls return the same one.
 */
#include "content/enemies/shots.hpp"

#include "content/enemies/enemy_colors.hpp"
#include "content/enemies/enemy_data.hpp"
#include "content/enemies/flourish.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "game/enemies/enemy_projectile.hpp"
#include "game/enemies/hazards/laser_projectile.hpp"
#include "game/enemies/hazards/spawn_enemy_projectile.hpp"

namespace content {
namespace {

// One above the trail's order, so that the ball covers the start of its own trail.
constexpr Sorting shotSorting{SortingLayer::Hazards, 2};

void BuildShot(Object& shot) {
    shot.SetLayer("EnemyAttack");
    shot.Add<CircleCollider>(0.3f).trigger = true;
    // The trail's function keeps a reference to this body, so the body must stay on the shot for
    // as long as the trail is drawn.
    const RigidBody& flight = shot.Add<RigidBody>();
    shot.Add<EnemyCollisionDamage>(ConfigurationOf("EnemyShot"));
    shot.Add<EnemyProjectile>();

    shot.Add<Light2D>(1.8f, EnemyColors::harm, 0.6f);
    AddPicture(shot, "hazards/shot_trail", {SortingLayer::Hazards, 1}, [&flight](SpriteRenderer& trail, float age) {
        trail.Host().SetLocalRotation(flight.velocity.Angle());
        // The length follows the speed, after growing in over the first 0.2 seconds: at speed 10
        // the trail is stretched to twice its sprite's length.
        trail.Host().SetLocalScale({Clamp01(age * 5.f) * flight.velocity.Length() / 5.f, 1.f});
    });
    AddPicture(shot, "hazards/shot", shotSorting, [](SpriteRenderer& ball, float age) {
        // The ball shrinks away in its last tenth of a second; with 0.05 seconds left it has half
        // its size. This relies on the picture being as old as the shot.
        const float timeLeft = EnemyProjectile::lifetime - age;
        ball.Host().SetLocalScale(Vec2::All((1.1f + 0.08f * std::sin(age * 18.f)) * Clamp01(timeLeft * 10.f)));
    });
}

void BuildLaser(Object& laser) {
    laser.SetLayer("EnemyAttack");
    auto& collider = laser.Add<BoxCollider>(Vec2{2.4f, LaserProjectile::width});
    collider.trigger = true;
    // Off at the start, so that touching the laser does nothing until the collider is enabled.
    collider.SetEnabled(false);
    laser.Add<RigidBody>();
    laser.Add<LaserProjectile>(ConfigurationOf("Laser")).gradient = EnemyColors::harm.WithAlpha(0.4f);
    laser.Add<EnemyMayaProjectile>();

    AddPicture(laser, "hazards/laser", shotSorting, [](SpriteRenderer& bolt, float age) {
        const float charged = Clamp01(age / LaserProjectile::warningTime);
        // The bolt swells to 0.6 of its size during the warning, then jumps to full size at once,
        // which marks the end of the warning. Halfway through it stands at 0.3.
        bolt.Host().SetLocalScale(Vec2::All(charged < 1.f ? 0.6f * charged : 1.f));
    });
}

/// Harmless in itself. Its object is scaled from 2 to 4 on the way.
void BuildSummoningShot(Object& shot) {
    shot.Add<RigidBody>();
    shot.Add<SpawnEnemyProjectile>();

    shot.Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("enemies/blot"),
                                              .material = Material::Unlit(),
                                              .loop = true,
                                              .rate = 26.f,
                                              .shape = EmitterShape::Disc(0.2f),
                                              .lifetime = {0.3f, 0.55f},
                                              .speed = {0.f, 0.3f},
                                              .size = {0.15f, 0.35f},
                                              .sizeOverLife = {1.f, 0.f},
                                              .colorOverLife = Color::White()});
    AddPicture(shot, "hazards/summon_orb", shotSorting, [](SpriteRenderer& orb, float age) {
        orb.Host().SetLocalRotation(-200.f * age);
        // The orb pops in over a quarter of a second. This scale belongs to the picture, so it
        // multiplies with that of the shot instead of fighting it.
        orb.Host().SetLocalScale(Vec2::All(PopIn(age * 4.f)));
    });
}

}  // namespace

const Template& EnemyShotTemplate() {
    static const Template shot("EnemyShot", BuildShot);
    return shot;
}

const Template& LaserTemplate() {
    static const Template laser("Laser", BuildLaser);
    return laser;
}

const Template& SummoningShotTemplate() {
    static const Template shot("SummoningShot", BuildSummoningShot);
    return shot;
}

}  // namespace content
