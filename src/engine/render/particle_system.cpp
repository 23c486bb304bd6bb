/*
 * Emits particles and draws them from formulas, with no work between drawn frames. `Submit` drives
 * a frame: `EmitUpTo` creates what has fallen due since the last drawing, the dead are dropped,
 * and the system is queued if something is left. `Emit` fixes a particle's random values at birth,
 * and `Draw` derives the rest from its age. `Play`, `Stop` and `Clear` pass through the whole
 * branch of objects, while `PlayAlone` and `StopAlone` set the clock of one system. `Draw` reads
 * `drawnAt` and `drawnTime`, which `EmitUpTo` sets, so `Submit` has to come first.
 */
#include "engine/render/particle_system.hpp"

#include <utility>

#include "engine/core/random.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

template <class T>
T Pick(const Between<T>& range) {
    return Lerp(range.min, range.max, Random::Looks().Value());
}

// The unit shape is stretched by `halfSize`: a box of size 4 by 2 has the half size 2 by 1, so x
// falls between -2 and 2.
Vec2 PointIn(const EmitterShape& shape) {
    RandomStream& random = Random::Looks();
    switch (shape.kind) {
        case EmitterShape::Kind::Disc: return random.InsideUnitCircle() * shape.halfSize;
        case EmitterShape::Kind::Ring: return Vec2::FromAngle(random.Range(0.f, 360.f)) * shape.halfSize;
        case EmitterShape::Kind::Box: return Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} * shape.halfSize;
    }
    return {};
}

// The root of the area factor, so uneven scaling gives one number: axes of length 2 and 8 at right
// angles give 4. `abs` lets mirrored objects through.
float ScaleOf(const Affine& place) { return std::sqrt(std::abs(Cross(place.xAxis, place.yAxis))); }

}  // namespace

void ParticleSystem::Play() {
    Host().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.PlayAlone(); });
}

void ParticleSystem::Stop() {
    Host().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.StopAlone(); });
}

void ParticleSystem::Clear() {
    Host().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) {
        system.particles.clear();
        system.burstDue = false;
        // Without this the next `EmitUpTo` would catch up on births from before the clearing. A
        // later `nextBirth` stays as it is.
        system.nextBirth = std::max(system.nextBirth, Time::Now());
    });
}

bool ParticleSystem::IsPlaying() const {
    return playing && (settings.loop || Time::Now() < startTime + TotalDuration());
}

void ParticleSystem::EnableStep() {
    Renderer::EnableStep();
    if (settings.playOnEnable) PlayAlone();
}

void ParticleSystem::DisableStep() {
    Renderer::DisableStep();
    particles.clear();
    playing = burstDue = drawnBefore = false;
    // With no burst due and no particles, this makes `EmitUpTo` return at once until the next
    // `PlayAlone`.
    stopTime = nextBirth;
}

void ParticleSystem::PlayAlone() {
    playing = burstDue = true;
    startTime = Time::Now();
    stopTime = settings.loop ? infinity : startTime + settings.duration;
    // Going back one longest lifetime is enough, as anything older would be dead by now: started
    // at 10 with lifetimes up to 3, births begin at 7.
    nextBirth = settings.prewarm ? startTime - settings.lifetime.max : startTime;
    if (!settings.loop) RemoveAfter(settings.duration);
}

void ParticleSystem::StopAlone() {
    // A looping system has no known end until it is stopped, so its removal is set here and not in
    // `PlayAlone`. The test of `playing` keeps a second stop from setting it again.
    if (playing && settings.loop) RemoveAfter(0.f);
    playing = false;
    stopTime = std::min(stopTime, Time::Now());
}

// Waits for the slowest layer: with no emission left and a lifetime of 1, a layer below with a
// duration of 0.5 and a lifetime of 2 puts the removal off to 2.5 seconds.
void ParticleSystem::RemoveAfter(float emission) {
    if (!settings.removeWhenDone) return;
    float longest = emission + settings.lifetime.max;
    Host().ForEachInChildren<ParticleSystem>(
        [&](const ParticleSystem& layer) { longest = std::max(longest, layer.TotalDuration()); });
    Destroy(Host(), longest);
}

void ParticleSystem::Submit(DrawQueue& queue) {
    const float now = Time::Now();
    EmitUpTo(now);
    std::erase_if(particles, [now](const Particle& particle) { return now >= particle.birth + particle.lifetime; });
    if (!particles.empty()) queue.Add(*this, drawnAt.origin.y);
}

void ParticleSystem::EmitUpTo(float now) {
    // Nothing is due and nothing flies. Forgetting the last place keeps a later start from
    // spreading its births along the way from there.
    if (!burstDue && nextBirth >= stopTime && particles.empty()) {
        drawnBefore = false;
        return;
    }
    const Affine place = DrawnPlace();
    if (std::exchange(burstDue, false)) {
        for (int i = 0; i < settings.burst; ++i) Emit(startTime, place);
    }

    // What would have died since the last drawing is never born.
    nextBirth = settings.rate > 0.f ? std::max(nextBirth, now - settings.lifetime.max) : stopTime;
    // Catches up on all births since the last drawing. The end itself is left out: from 0 to 1 at
    // a rate of 4, they fall at 0, 0.25, 0.5 and 0.75.
    while (nextBirth <= now && nextBirth < stopTime) {
        Affine emitter = place;
        if (drawnBefore && now > drawnTime) {
            // Spreads births along the emitter's path, so that a fast one leaves a trail and not
            // clumps. Drawn at 1 and now at 2, a birth at 1.25 lies a quarter of the way.
            emitter.origin = Lerp(drawnAt.origin, place.origin, Clamp01((nextBirth - drawnTime) / (now - drawnTime)));
        }
        Emit(nextBirth, emitter);
        // `nextafter` makes sure that time moves on. At 262144 seconds floats lie 1/32 apart, so
        // adding 0.01 would change nothing and the loop would never end.
        nextBirth = std::max(nextBirth + 1.f / settings.rate, std::nextafter(nextBirth, infinity));
    }
    drawnAt = place;
    drawnTime = now;
    drawnBefore = true;
}

void ParticleSystem::Emit(float birth, const Affine& emitter) {
    RandomStream& random = Random::Looks();
    const Vec2 offset = PointIn(settings.shape);
    // An offset of zero has no direction to normalise, so such a particle takes a random heading,
    // as do those from a box.
    const bool outwards =
        settings.spread >= 360.f && settings.shape.kind != EmitterShape::Kind::Box && offset != Vec2{};
    const Vec2 heading = outwards ? offset.Normalized()
                                  : Vec2::FromAngle(settings.direction + settings.spread * random.Range(-0.5f, 0.5f));

    // Particles that move with the object are stored in its own space, and `Draw` puts them
    // through `drawnAt`.
    const Affine space = settings.worldSpace ? emitter : Affine{};
    particles.push_back({.start = space.Point(settings.shape.center + offset),
                         .velocity = space.Vector(heading * Pick(settings.speed)),
                         .birth = birth,
                         .lifetime = Pick(settings.lifetime),
                         .size = Pick(settings.size) * ScaleOf(space),
                         .rotation = Pick(settings.rotation),
                         .spin = Pick(settings.spin),
                         .phase = random.Range(0.f, 100.f),
                         .color = Pick(settings.color)});
}

void ParticleSystem::Draw(DrawList& list, int) const {
    const Sprite sprite = settings.sprite ? settings.sprite : Sprites::Glow();
    const Affine space = settings.worldSpace ? Affine{} : drawnAt;
    const Vec2 gravity = settings.gravity * (settings.worldSpace ? ScaleOf(drawnAt) : 1.f);

    for (const Particle& particle : particles) {
        const float age = drawnTime - particle.birth;
        // `Submit` has already dropped particles whose time is up, one with a lifetime of 0
        // included, so this does not divide by zero.
        const float life = age / particle.lifetime;
        const float speedLeft = std::exp(-settings.drag * age);
        // The integral of e^(-drag t), in seconds of flight at full speed: with a drag of 2 it
        // nears 0.5 and never passes it. Without drag the formula would divide by zero.
        const float flight = settings.drag > 0.f ? (1.f - speedLeft) / settings.drag : age;
        Vec2 position = particle.start + particle.velocity * flight + gravity * (0.5f * age * age);
        if (settings.flutter != 0.f) {
            const Vec2 wander{std::sin(particle.phase + age * 1.9f), std::sin(particle.phase * 3.f + age * 1.3f)};
            // Wandering fades in over the first half second, so a particle is born exactly at its
            // start.
            position += wander * (settings.flutter * std::min(age * 2.f, 1.f));
        }

        Vec2 scale = Vec2::All(particle.size * settings.sizeOverLife.At(life));
        float rotation = particle.rotation + particle.spin * age;
        if (settings.stretch > 0.f) {
            const Vec2 velocity = particle.velocity * speedLeft + gravity * age;
            rotation = particle.rotation + velocity.Angle();
            // The scale multiplies the sprite's own width, hence the division: speed 10 and
            // stretch 0.1 add a length of 1, which is 2 in scale for a sprite 0.5 wide.
            scale.x += velocity.Length() * settings.stretch / sprite.Size().x;
        }

        const Affine place = space * Affine::From(position, rotation, scale);
        if (!BoxAround(sprite.Bounds(), place).Overlaps(list.View())) continue;
        list.Picture(sprite, place, particle.color * settings.colorOverLife.At(life), material);
    }
}

}  // namespace engine
