/// Fill a tilemap with ground cover, anew at every load. Without tiles to choose from they place nothing.
#pragma once

#include <vector>

#include "engine/render/tilemap.hpp"
#include "game/prelude.hpp"

namespace game {

/// Patches of tall grass. They slow enemies and empower Orion, so they are drawn from the rules' random numbers.
class GrassSpawner : public Component {
public:
    /// A cell gets grass where the noise exceeds it.
    float spawnThreshold = 0.5f;
    /// About the width of a patch, in cells.
    float noiseScale = 5.f;
    std::vector<Sprite> tiles;
    Ref<Tilemap> tileMap;

    void Prepare() override;
};

/// An even scatter, seeded by the wall clock. It is for looks only.
class TilemapSpawner : public Component {
public:
    /// The chance of each cell.
    float spawnDensity = 0.f;
    std::vector<Sprite> tiles;
    Ref<Tilemap> tileMap;

    void Prepare() override;
};

}  // namespace game
