// The ground and what grows on it.

#include "content/arena/arena_parts.hpp"
#include "game/arena/ground_spawners.hpp"
#include "game/arena/map_fit.hpp"

namespace content {
namespace {

/// Keeps the clock in the arena's middle free. It comes after the spawner on its object.
class Clearing : public Component {
    void Prepare() override {
        constexpr float radius = dialRadius + 1.f;
        Tilemap& tilemap = Host().Require<Tilemap>();
        const int reach = CeilToInt(radius);
        for (int y = -reach; y < reach; ++y) {
            for (int x = -reach; x < reach; ++x) {
                const Vec2 center{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                if (center.Length() < radius) tilemap.SetTile({x, y}, {});
            }
        }
    }
};

/// It reaches on under the ink's shore; beyond that the camera's background is the ink.
void AddGround(Object& arena) {
    Object& backdrop = arena.AddChild("Backdrop");
    backdrop.Add<MapSized>().offset = 2.6f;

    // Three by three pictures, which meet without a seam because each mirrors its neighbours.
    for (const float y : {-1.f, 0.f, 1.f}) {
        for (const float x : {-1.f, 0.f, 1.f}) {
            const SpriteRenderer& tile =
                AddArenaSprite(backdrop, "meadow", Vec2{x, y} / 3.f, {SortingLayer::Ground, GroundOrder::Meadow});
            const Vec2 mirror{x == 0.f ? 1.f : -1.f, y == 0.f ? 1.f : -1.f};
            tile.Host().SetLocalScale(mirror / tile.sprite.Size() / 3.f);
        }
    }
}

void AddScatter(Object& arena, Symbol name, float density, std::initializer_list<const char*> families,
                float cellSize) {
    Object& object = arena.AddChild(name);
    object.SetLocalScale(Vec2::All(cellSize));
    Tilemap& tilemap = object.Add<Tilemap>(Sorting{SortingLayer::Ground, GroundOrder::Scatter});
    tilemap.tileScale = 1.f / cellSize;
    tilemap.scatter = 0.45f;
    tilemap.variety = 0.2f;

    auto& spawner = object.Add<TilemapSpawner>();
    spawner.spawnDensity = density;
    spawner.tileMap = tilemap;
    for (const char* family : families) {
        for (const Sprite sprite : Sprites::StartingWith(Format("arena/{}", family))) spawner.tiles.push_back(sprite);
    }
}

}  // namespace

// It lies under the figures: grass in front of them would hide the small enemies.
Tilemap& AddTallGrass(Object& arena) {
    Object& object = arena.AddChild("TallGrass");
    Tilemap& grass = object.Add<Tilemap>(Sorting{SortingLayer::Ground, GroundOrder::Grass}, Material::Wind(0.2f));
    grass.color = {1.05f, 1.1f, 1.04f};
    grass.anchor = {0.5f, 0.35f};
    grass.scatter = 0.3f;
    grass.variety = 0.14f;
    grass.keepsToItsCells = true;

    auto& spawner = object.Add<GrassSpawner>();
    spawner.spawnThreshold = 0.64f;
    spawner.tiles = Sprites::StartingWith("arena/tall_grass_");
    spawner.tileMap = grass;
    object.Add<Clearing>();
    return grass;
}

void AddMeadow(Object& arena) {
    AddGround(arena);

    // Both spawners get the same seed. Their grids differ, or they would pick the same cells.
    AddScatter(arena, "Tufts", 0.1f, {"tuft", "tuft", "clover", "leaves"}, 1.f);
    AddScatter(arena, "Flowers", 0.11f, {"flowers", "flowers", "pebbles", "mushrooms", "fern"}, 1.5f);
}

}  // namespace content
