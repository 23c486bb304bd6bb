/*
 * Cover the arena's cells with randomly chosen tiles. Both spawners walk the same grid and differ
 * in the test a cell must pass: smooth noise gives connected patches, an independent draw gives a
 * scatter.
 */
#include "game/arena/ground_spawners.hpp"

#include <bit>

#include "engine/core/noise.hpp"
#include "engine/os/platform.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/map_manager.hpp"

namespace game {
namespace {

/// Row by row, from the arena's bottom left.
template <class Visit>
void ForEachArenaCell(const Tilemap& tilemap, Visit visit) {
    const Vec2 cellSize = tilemap.Host().WorldScale();
    // A side of 50 with cells of 2 is 25 cells, halved to 12, so x runs from -12 to 11.
    const int halfWidth = ToInt(MapManager::mapSideLength / cellSize.x) / 2;
    const int halfHeight = ToInt(MapManager::mapSideLength / cellSize.y) / 2;
    for (int y = -halfHeight; y < halfHeight; ++y) {
        for (int x = -halfWidth; x < halfWidth; ++x) visit(TileCell{x, y});
    }
}

class Xorshift32 {
public:
    /// A state of 0 would never change.
    explicit Xorshift32(std::uint32_t seed) : state(seed != 0 ? seed : 1000) { Next(); }

    /// From 0 up to, but not including, 1.
    float Value() { return std::bit_cast<float>(0x3f800000u | Next() >> 9) - 1.f; }
    // Scales the 32-bit draw to the size by its high half: 0xC0000000 with size 4 gives 3. The
    // result stays below any size above 0.
    std::size_t Index(std::size_t size) { return static_cast<std::uint64_t>(Next()) * size >> 32; }

private:
    std::uint32_t Next() {
        const std::uint32_t current = state;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Hands out the state from before the step, so the constructor's call discards the seed
        // itself.
        return current;
    }

    std::uint32_t state;
};

}  // namespace

void GrassSpawner::Prepare() {
    spawnThreshold *= Random::Range(0.9f, 1.1f);
    noiseScale *= Random::Range(0.9f, 1.1f);
    const CharacterType* character = GameSettings::Instance().selectedCharacter;
    if (character && character->name == "Orion") {
        // A lower threshold gives Orion more grass, and the smaller scale gives tighter patches,
        // such as 3.5 cells instead of 5.
        spawnThreshold *= Random::Range(0.85f, 0.9f);
        noiseScale *= 0.7f;
    }
    if (tiles.empty()) return;

    ForEachArenaCell(*tileMap, [this](TileCell cell) {
        // The offset keeps the noise coordinates positive for cells down to -999.
        const float noise =
            Perlin(static_cast<float>(cell.x + 1000) / noiseScale, static_cast<float>(cell.y + 1000) / noiseScale);
        if (noise <= spawnThreshold) return;
        // Drawn only for cells with grass, so a change of threshold or scale also shifts the later
        // draws from this stream.
        const Sprite sprite = tiles[Random::Index(tiles.size())];
        tileMap->SetTile(cell, {sprite, Random::Value() < 0.5f});
    });
}

void TilemapSpawner::Prepare() {
    if (tiles.empty()) return;
    Xorshift32 random(static_cast<std::uint32_t>(Platform::WallClockMillisecond()));
    ForEachArenaCell(*tileMap, [&](TileCell cell) {
        // The draw stays below 1, so density 1 fills every cell, and the strict comparison leaves
        // all empty at 0.
        if (spawnDensity > random.Value()) tileMap->SetTile(cell, {tiles[random.Index(tiles.size())]});
    });
}

}  // namespace game
