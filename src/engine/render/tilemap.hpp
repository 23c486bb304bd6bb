/// A grid of sprites. Cell (x, y) is the unit square from (x, y) to (x + 1, y + 1) in the object's space.
#pragma once

#include <map>

#include "engine/core/affine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

struct TileCell {
    int x = 0;
    int y = 0;

    bool operator==(const TileCell&) const = default;
};

struct Tile {
    Sprite sprite;
    bool mirrored = false;
};

/// On the layer `Figures` each row sorts by itself, so figures walk through it. The object must not be turned.
class Tilemap : public Renderer {
public:
    explicit Tilemap(Sorting sorting = {SortingLayer::Ground}, const Material& material = Material::Lit())
        : Renderer(sorting, material) {}

    /// A tile without a sprite clears the cell.
    void SetTile(TileCell cell, Tile tile);
    Tile TileAt(TileCell cell) const;
    bool HasTile(TileCell cell) const { return static_cast<bool>(TileAt(cell).sprite); }
    bool HasTileAt(Vec2 world) const { return HasTile(WorldToCell(world)); }
    TileCell WorldToCell(Vec2 world) const;
    int TileCount() const;

    Color color;
    /// Where in its cell a sprite's pivot lies, and the sprite's scale.
    Vec2 anchor{0.5f, 0.5f};
    float tileScale = 1.f;
    /// Hides the grid: each tile is drawn up to so far off its place, and by this fraction larger, smaller or darker.
    float scatter = 0.f;
    float variety = 0.f;
    /// Draws each tile within its own cell, reaching into a neighbouring one only where that holds a tile too, so that
    /// the cover ends where the covered cells end. A tile with less room is drawn smaller.
    bool keepsToItsCells = false;

    /// Where the tile of that cell is drawn, in the object's space: the box around its sprite at rest, before the wind
    /// of its material sways the top.
    Rect DrawnBox(TileCell cell) const;

private:
    struct Placed {
        Tile tile;
        /// Where it may be drawn, when it keeps to its cells.
        Rect room;
    };

    void Submit(DrawQueue& queue) override;
    void Draw(DrawList& list, int part) const override;
    struct Look {
        /// The pivot and the scale.
        Affine place;
        float shade;
    };

    Look LookOf(int x, int y, const Placed& placed) const;
    Rect RoomOf(TileCell cell) const;
    void UpdateRooms();

    /// By y, then by x.
    std::map<int, std::map<int, Placed>> rows;
    bool roomsChanged = false;
    /// How far the largest sprite reaches from its pivot.
    float reach = 0.f;
    Affine drawnAt;
    Rect visibleCells;
};

}  // namespace engine
