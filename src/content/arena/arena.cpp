/*
 * Puts the arena together in two stages. First come the tall grass, the border and the flow field,
 * which takes the grass tilemap and so has to follow it. The sky and the scenery come after the
 * check for a graphics context and are skipped without one. The two helpers at the end serve the
 * scenery builders, which name their sprites by family.
 */
#include "content/arena/arena.hpp"

#include "content/arena/arena_parts.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/volume.hpp"
#include "game/arena/map_fit.hpp"
#include "game/navigation/flow_field_grid.hpp"
#include "game/navigation/flow_field_grid_visualizer.hpp"
#include "game/services/map_manager.hpp"

namespace content {
namespace {

struct SkyLight {
    Color center, corners, moonbeams;
};

/// By `Sky`.
constexpr SkyLight skies[] = {
    {{0.96f, 1.f, 0.98f}, {0.42f, 0.5f, 0.72f}, {0.3f, 0.32f, 0.26f}},
    {{1.14f, 0.9f, 1.06f}, {0.68f, 0.5f, 0.78f}, {0.36f, 0.16f, 0.3f}},
};

/// A gap in the clouds, which drifts over the arena and comes round again.
class Moonbeam : public Component {
    void DrawStep() override {
        constexpr Vec2 wind{0.55f, -0.12f};
        const float limit = MapManager::maxBound() + 20.f;
        // Brings a value back into the range from -limit to limit: with a limit of 50, 51 becomes
        // -49. The extra 20 exceeds the largest beam size of 15, so a beam jumps across while it
        // is outside the arena.
        const auto wrapped = [limit](float value) { return std::remainder(value, 2.f * limit); };
        const Vec2 position = Host().LocalPosition() + wind * Time::Delta();
        Host().SetLocalPosition({wrapped(position.x), wrapped(position.y)});
    }
};

void AddSky(Object& arena, const SkyLight& sky) {
    constexpr int beamsAcross = 4;
    constexpr float beamSpacing = 25.f;

    Object& light = arena.AddChild("Sky");
    light.Add<AmbientLight>(sky.center, sky.corners);
    for (int i = 0; i < beamsAcross * beamsAcross; ++i) {
        // Column and row of a four by four grid: beam 6 gets cell (2, 1) and starts around (50,
        // 25). The grid grows from the middle to one corner only; the wrapping in the first draw
        // step carries beams beyond the limit to the other side.
        const Vec2 cell{static_cast<float>(i % beamsAcross), static_cast<float>(i / beamsAcross)};
        Object& beam = light.AddChild("Moonbeam", cell * beamSpacing + Random::Looks().InsideUnitCircle() * 8.f);
        beam.Add<Light2D>(Random::Looks().Range(10.f, 15.f), sky.moonbeams);
        beam.Add<Moonbeam>();
    }
}

}  // namespace

void AddArena(Scene& scene, Sky sky) {
    Object& arena = scene.Add("Arena");
    Tilemap& tallGrass = AddTallGrass(arena);

    Object& border = arena.AddChild("Border");
    border.Add<BoxCollider>(Vec2{1.f, 1.f}).trigger = true;
    border.Add<MapBorder>();

    Object& flowField = scene.Add("FlowField");
    FlowFieldGrid& grid = flowField.Add<FlowFieldGrid>();
    grid.tilemap = {tallGrass};
    flowField.Add<FlowFieldGridVisualizer>().grid = grid;

    scene.Add("Postprocessing").Add<Volume>().vignette.emplace().color = Color::Hex(0x3c0618);

    // Whatever the rules depend on has to be added above this line.
    if (!Graphics::HasContext()) return;
    // The enum's value is the row, so a new sky needs its own row at the same place in the table.
    AddSky(arena, skies[static_cast<int>(sky)]);
    AddMeadow(arena);
    AddInkBorder(arena);
    AddBorderFluid(arena);
    AddLandmarks(arena);
    AddWildlife(arena);
}

SpriteRenderer& AddArenaSprite(Object& parent, std::string_view name, Vec2 position, Sorting sorting,
                               Material material) {
    return parent.AddChild(name, position)
        .Add<SpriteRenderer>(Sprites::Get(Format("arena/{}", name)), sorting, material);
}

// Counts the family's sprites and picks a number from 1 up to that count, so the files must be
// numbered from 1 without a gap. With three sprites, an index of 2 gives "_3".
std::string AnyOf(const std::string& family) {
    return Format("{}_{}", family, 1 + Random::Looks().Index(Sprites::StartingWith("arena/" + family + '_').size()));
}

}  // namespace content
