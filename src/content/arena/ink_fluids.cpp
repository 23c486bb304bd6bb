// The two places where ink really flows.

#include "content/arena/arena.hpp"
#include "content/arena/arena_parts.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/texture_renderer.hpp"
#include "game/arena/fluids.hpp"
#include "game/enemies/inverse_scale.hpp"
#include "game/services/map_manager.hpp"

namespace content {
namespace {

/// A software renderer needs several frames for one step at full quality.
void FitToMachine(Fluids::FluidBase& fluid) {
    if (!Graphics::IsSoftware()) return;
    fluid._resolution /= 4;
    fluid.coarseness = 3;
}

/// The dye is black and soft; it is shown in the colour of the ink, with an edge.
void ShowAsInk(Object& object, Sorting sorting, float opacity) {
    TextureRenderer& renderer = object.Add<TextureRenderer>(sorting);
    renderer.sharpness = 8.f;
    renderer.material.color.a = opacity;
    renderer.material.hitEffectColor = Color::Hex(0x0d0b1a);
    renderer.material.hitEffectAmount = 1.f;
}

}  // namespace

void AddBorderFluid(Object& arena) {
    Object& object = arena.AddChild("BorderFluid");
    object.SetLocalScale(Vec2::All(MapManager::mapSideLength + 12.f));
    ShowAsInk(object, {SortingLayer::Ground, GroundOrder::Fluid}, 0.6f);  // any darker would hide enemies

    auto& fluid = object.Add<Fluids::BorderFluid>();
    fluid._force = 3.f;
    fluid._initialExponent = 34.f;
    FitToMachine(fluid);
    fluid.dyeLifetime = 7.f * static_cast<float>(fluid.coarseness);  // outlasts one round of the spawn points
}

Object& AddInkWake(Object& parent, float side) {
    Object& object = parent.AddChild("InkWake");
    object.SetLocalScale(Vec2::All(side));
    object.Add<InverseScale>();  // or the whole trail would jump to the other side whenever its carrier turns
    ShowAsInk(object, {SortingLayer::Shadows, -1}, 0.7f);

    auto& fluid = object.Add<Fluids::CharacterFluid>();
    fluid._resolution = 256;
    fluid._force = 17.f;
    fluid._initialExponent = 20.f;
    fluid.dyeLifetime = 2.5f;
    FitToMachine(fluid);
    return object;
}

}  // namespace content
