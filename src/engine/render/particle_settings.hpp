/// Describes a particle effect. Meant for designated initialisers, which must keep the order of the fields:
///
///     object.Add<ParticleSystem>(ParticleSettings{.burst = 12, .lifetime = {0.2f, 0.4f}, .speed = {3.f, 8.f}});
#pragma once

#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// Each particle draws its own value between the two.
template <class T>
struct Between {
    constexpr Between(T only) : min(only), max(only) {}
    constexpr Between(T min, T max) : min(min), max(max) {}

    T min, max;
};

/// Where particles are born, in the object's space.
struct EmitterShape {
    enum class Kind { Disc, Ring, Box };

    static constexpr EmitterShape Disc(float radius) { return {Kind::Disc, Vec2::All(radius)}; }
    static constexpr EmitterShape Ring(float radius) { return {Kind::Ring, Vec2::All(radius)}; }
    static constexpr EmitterShape Box(Vec2 size) { return {Kind::Box, size * 0.5f}; }

    Kind kind = Kind::Disc;
    Vec2 halfSize;
    Vec2 center;
};

/// Lengths and speeds grow with the object's scale. Times are seconds of game time.
struct ParticleSettings {
    /// Empty: a soft glow.
    Sprite sprite;
    Material material = Material::Additive();
    Sorting sorting = {SortingLayer::Effects};

    /// How long it emits, unless it loops.
    float duration = 0.f;
    bool loop = false;
    /// Particles at the start, and particles a second from then on.
    int burst = 0;
    float rate = 0.f;
    /// Starts as if it had been emitting for a long time.
    bool prewarm = false;
    bool playOnEnable = true;
    /// Destroys the object when the last particle has gone.
    bool removeWhenDone = false;
    /// Otherwise the particles move with the object.
    bool worldSpace = true;

    EmitterShape shape;
    /// Degrees from the object's x axis, and the width of the cone around that. A full circle flies outwards.
    float direction = 0.f;
    float spread = 360.f;
    Between<float> lifetime = 0.5f;
    Between<float> speed = 0.f;
    /// Speed fades by e^(-drag t).
    float drag = 0.f;
    /// An acceleration.
    Vec2 gravity;
    /// How far a particle wanders off its course.
    float flutter = 0.f;

    /// Scales the sprite.
    Between<float> size = 0.3f;
    Curve sizeOverLife = 1.f;
    Between<Color> color = Color::White();
    Gradient colorOverLife = FadeOut();
    /// Degrees, and degrees a second.
    Between<float> rotation = 0.f;
    Between<float> spin = 0.f;
    /// Above 0 the sprite's x axis points along the flight, and is longer by the distance flown in so many seconds.
    float stretch = 0.f;
};

}  // namespace engine
