/// The few kinds of particles from which the player's effects are layered, and the colours that tell them apart.
#pragma once

#include <vector>

#include "content/prelude.hpp"
#include "engine/render/particle_system.hpp"

namespace content {

namespace Hue {
inline constexpr Color moon = Color::Hex(0xacd9e0);
inline constexpr Color electric = Color::Hex(0x3fe0ff);
inline constexpr Color sun = Color::Hex(0xffe27a);
inline constexpr Color fire = Color::Hex(0xffa238);
inline constexpr Color dusk = Color::Hex(0xb88cff);
inline constexpr Color blossom = Color::Hex(0xf0a0ff);
}  // namespace Hue

/// Shines, but keeps its colour on the bright middle of the meadow.
inline constexpr Material shining = Material::Additive(0.45f);

/// One picture that swells a little and is gone.
ParticleSettings Flash(std::string_view sprite, Color color, float size, float seconds);
/// A flash in solid colour, which still shows on an enemy that the hit has turned white.
ParticleSettings Mark(std::string_view sprite, Color color, float size, float seconds);
/// A ring that races outwards to that diameter.
ParticleSettings Shockwave(Color color, float size, float seconds);
/// Short lines that fly apart and stop.
ParticleSettings Sparks(Color color, int count, float speed);
/// Small shapes that drift apart and upwards while they shrink.
ParticleSettings Motes(std::string_view sprite, Color color, int count, float speed, float size);

/// The same layer with its emitter somewhere else, or turned at random.
ParticleSettings At(Vec2 center, ParticleSettings layer);
ParticleSettings Tilted(Between<float> degrees, ParticleSettings layer);

void AddLayers(Object& object, const std::vector<ParticleSettings>& layers);
/// An effect that plays once and removes itself.
Template Burst(Symbol name, std::vector<ParticleSettings> layers);

}  // namespace content
