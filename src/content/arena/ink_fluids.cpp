// The two places where ink really flows.

#include "content/arena/arena.hpp"
#include "content/arena/arena_parts.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/texture_renderer.hpp"
#include "game/arena/fluids.hpp"
#include "game/services/map_manager.hpp"

namespace content {
namespace {

/// A software renderer needs several frames for one step at full quality.
void FitToMachine(Fluids::FluidBase& fluid) {
    if (!Graphics::IsSoftware()) return;
    fluid._resolution /= 4;
    fluid.coarseness = 3;
}

}  // namespace

void AddBorderFluid(Object& arena) {
    Object& object = arena.AddChild("BorderFluid");
    object.SetLocalScale(Vec2::All(MapManager::mapSideLength + 12.f));
    object.Add<TextureRenderer>(Sorting{SortingLayer::Ground, GroundOrder::Fluid});

    auto& fluid = object.Add<Fluids::BorderFluid>();
    fluid._force = 4.f;
    fluid._initialExponent = 55.f;
    fluid.dyeLifetime = 12.f;
    FitToMachine(fluid);
}

void AddInkWake(Object& parent, float side) {
    if (!Graphics::HasContext()) return;
    Object& object = parent.AddChild("InkWake");
    object.SetLocalScale(Vec2::All(side));
    object.Add<TextureRenderer>(Sorting{SortingLayer::Shadows, -1}).material.color.a = 0.85f;

    auto& fluid = object.Add<Fluids::CharacterFluid>();
    fluid._resolution = 256;
    fluid._force = 10.f;
    fluid._initialExponent = 24.f;
    fluid.dyeLifetime = 2.f;
    FitToMachine(fluid);
}

}  // namespace content
