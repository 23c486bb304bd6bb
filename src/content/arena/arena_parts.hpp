/// What `AddArena` is put together from.
#pragma once

#include "content/prelude.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/tilemap.hpp"

namespace content {

/// The orders within the layer `Ground`, from the bottom.
namespace GroundOrder {
enum { Meadow = -20, Scatter, Dial, Hands, Grass, Runes, Fluid, InkShore, InkLife };
}

inline constexpr float dialRadius = 4.2f;

Tilemap& AddTallGrass(Object& arena);
void AddMeadow(Object& arena);
void AddInkBorder(Object& arena);
void AddBorderFluid(Object& arena);
void AddLandmarks(Object& arena);
void AddWildlife(Object& arena);

/// A child that shows a sprite of `assets/art/arena`.
SpriteRenderer& AddArenaSprite(Object& parent, std::string_view name, Vec2 position, Sorting sorting,
                               Material material = Material::Lit());
/// One of the sprites "arena/<family>_1", "arena/<family>_2" and so on.
std::string AnyOf(const std::string& family);

}  // namespace content
