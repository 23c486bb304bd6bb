/*
 * Builds the four kinds of projectile from a table of numbers and registers a pool for each.
 * BuildShot puts the flight, the physics and the trail on the root object and the visible parts on
 * a child, so the look can grow or spin without touching the collider. Each builder then adds a
 * spinner or a stream of particles to that child.
 */
#include "content/player/projectiles.hpp"

#include "content/player/bursts.hpp"
#include "content/player/hit_effects.hpp"
#include "content/player/spinner.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/combat/projectile_kinds.hpp"

namespace content {
namespace {

// The numbers that set one projectile apart from another; its colour also tints the halo and the
// trail.
struct Shot {
    WeaponType type;
    const char* sprite;
    Color color;
    // Scales the picture only; the collider has its own radius, so the two must be tuned together.
    float size;
    /// Of the collider.
    float radius;
    // The width at the shot, from which the trail narrows to nothing. Its length follows from the
    // speed: at 10 units a second, 0.2 seconds leave 2 units.
    float trailWidth, trailSeconds;
    /// How far the picture lags behind the collider, so that a long one strikes with its tip.
    float lag = 0.f;
};

// No lag here, since the whole look spins: an offset picture would circle around the collider.
constexpr Shot shuriken{WeaponType::SHURIKEN, "weapons/shuriken", Hue::moon, 1.12f, 0.42f, 0.42f, 0.14f};
constexpr Shot spear{WeaponType::SPEAR, "weapons/spear", Hue::sun, 1.3f, 0.55f, 0.7f, 0.22f, 1.1f};
constexpr Shot fist{WeaponType::FAUSTGOTTES, "weapons/faustgottes", Hue::electric, 1.35f, 0.7f, 1.f, 0.2f, 0.4f};
constexpr Shot fireball{WeaponType::FLAMETHROWER, "weapons/fireball", Hue::fire, 1.45f, 0.55f, 0.7f, 0.16f};

/// Shots start at the hero's chest, where they would hide the figure, so their look swells as they leave it.
struct Emerge final : Component {
    explicit Emerge(ProjectileFlight& shot) : flight(shot) {}

    void DrawStep() override {
        // A returning shot counts as far away, so it keeps its full size even close to where it
        // started.
        const float flown = flight->IsReturning ? infinity : Distance(flight->StartPosition, Host().DrawnPosition());
        // Invisible for the first 0.5 units, half size at 1.3 and full size from 2.1 on. Only the
        // look is scaled: the collider strikes at its full radius from the start.
        Host().SetLocalScale(Vec2::All(SmoothStep((flown - 0.5f) / 1.6f)));
    }

    Ref<ProjectileFlight> flight;
};

/// Returns the object that holds all of its look.
Object& BuildShot(ProjectileFlight& flight, const Shot& shot) {
    // The flight component must already sit on its object, which is why every builder adds it
    // first.
    Object& object = flight.Host();
    flight.hitEffect = HitEffectOf(shot.type);
    object.SetLayer("PlayerAttack");
    object.Add<RigidBody>();
    object.Add<CircleCollider>(shot.radius).trigger = true;

    auto& trail = object.Add<TrailRenderer>(Sorting{SortingLayer::Effects, -2}, shining);
    trail.time = shot.trailSeconds;
    trail.width = {shot.trailWidth, 0.f};
    trail.color = FadeOut(shot.color.WithAlpha(0.6f));

    Object& look = object.AddChild("Look");
    // Overwrites the scale of the look on every drawn frame, so lasting sizes belong on the
    // children below.
    look.Add<Emerge>(flight);

    Object& halo = look.AddChild("Halo");
    // Sized by the collider, not by the picture: a radius of 0.42 gives a scale of 2.1.
    halo.SetLocalScale(Vec2::All(shot.radius * 5.f));
    halo.Add<SpriteRenderer>(Sprites::Get("fx/glow"), Sorting{SortingLayer::Effects, -1}, Material::Additive()).color =
        shot.color.WithAlpha(0.45f);

    // A projectile's x axis points backwards.
    Object& picture = look.AddChild("Picture", {shot.lag, 0.f});
    picture.SetLocalScale(Vec2::All(shot.size));
    // Turns the picture around to face the way it flies.
    picture.SetLocalRotation(180.f);
    picture.Add<SpriteRenderer>(Sprites::Get(shot.sprite), Sorting{SortingLayer::Effects, 1}, Material::Unlit());
    return look;
}

// Asks for no burst and sets a steady rate instead. With lives of 0.18 to 0.34 seconds, 50 a
// second keep about 13 motes in the air.
void Shed(Object& look, std::string_view sprite, Color color, float perSecond, float size) {
    ParticleSettings wake = Motes(sprite, color, 0, 2.5f, size);
    wake.loop = true;
    wake.rate = perSecond;
    wake.shape = EmitterShape::Disc(0.3f);
    wake.lifetime = {0.18f, 0.34f};
    look.Add<ParticleSystem>(wake);
}

// The spinner turns the look and leaves the root's direction of flight alone.
void BuildShuriken(Object& object) { BuildShot(object.Add<Shuriken>(), shuriken).Add<Spinner>(-1100.f); }
void BuildSpear(Object& object) { Shed(BuildShot(object.Add<Spear>(), spear), "fx/spark", Hue::sun, 50.f, 0.75f); }

void BuildFist(Object& object) {
    Shed(BuildShot(object.Add<FaustGottes>(), fist), "fx/impact", Hue::electric, 40.f, 0.8f);
}

void BuildFireball(Object& object) {
    Shed(BuildShot(object.Add<FlameThrower>(), fireball), "fx/flame", Hue::fire, 32.f, 1.3f);
}

}  // namespace

// Each template names the builder that fits its pool's kind; a new projectile needs a row above, a
// builder and a pool here.
void AddProjectilePools(Object& pools) {
    pools.Add<ShurikenPool>(Template("Shuriken", BuildShuriken), 60);
    pools.Add<SpearPool>(Template("Spear", BuildSpear), 20);
    pools.Add<FaustGottesPool>(Template("FaustGottes", BuildFist), 20);
    pools.Add<FlameThrowerPool>(Template("FlameThrower", BuildFireball), 30);
}

}  // namespace content
