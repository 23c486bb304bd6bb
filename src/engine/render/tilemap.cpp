/*
 * Keeps tiles in sorted rows and queues each row near the view as a part of its own, which is
 * later drawn tile by tile. A tile's look is not stored but worked out from its cell whenever it
 * is needed. Changing a tile only marks the rooms as outdated; the next submission renews them
 * before anything is drawn. Submission also sets the placement and the visible cells that drawing
 * reads, so it must come first.
 */
#include "engine/render/tilemap.hpp"

#include "engine/core/random.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void Tilemap::SetTile(TileCell cell, Tile tile) {
    if (!tile.sprite) {
        rows[cell.y].erase(cell.x);
        roomsChanged = true;
        return;
    }
    rows[cell.y][cell.x] = {tile, {}};
    roomsChanged = true;
    const Rect& bounds = tile.sprite.Bounds();
    // Only ever grows: clearing the largest tile leaves it as it is, which merely widens the
    // search for visible cells.
    reach = std::max({reach, -bounds.min.x, -bounds.min.y, bounds.max.x, bounds.max.y});
}

Tile Tilemap::TileAt(TileCell cell) const {
    const auto row = rows.find(cell.y);
    if (row == rows.end()) return {};
    const auto tile = row->second.find(cell.x);
    return tile != row->second.end() ? tile->second.tile : Tile{};
}

TileCell Tilemap::WorldToCell(Vec2 world) const {
    const Vec2 local = Host().LocalToWorld().Inverse().Point(world);
    // Rounds down rather than towards zero, so -0.3 belongs to cell -1 and not to cell 0.
    return {FloorToInt(local.x), FloorToInt(local.y)};
}

int Tilemap::TileCount() const {
    int count = 0;
    for (const auto& [y, row] : rows) count += static_cast<int>(row.size());
    return count;
}

// The room reaches whole neighbouring cells, as many as are covered, and of those the ones that leave the sprite the
// largest: a corner cell that is empty keeps a tile from reaching into both of the cells beside it.
Rect Tilemap::RoomOf(TileCell cell) const {
    const Rect bounds = TileAt(cell).sprite.Bounds();
    // The largest size that `variety` can ask for, so the room does not depend on the tile's
    // random scale.
    const Vec2 wanted = bounds.Size() * tileScale * (1.f + variety);
    Rect best{{static_cast<float>(cell.x), static_cast<float>(cell.y)},
              {static_cast<float>(cell.x + 1), static_cast<float>(cell.y + 1)}};
    float bestFit = 0.f;
    for (int reaches = 0; reaches < 16; ++reaches) {
        // Each bit extends the room by one cell: 5 is binary 0101, which means left and down, a
        // room of 2 by 2 cells.
        const int left = reaches & 1, right = reaches >> 1 & 1, down = reaches >> 2 & 1, up = reaches >> 3 & 1;
        bool covered = true;
        for (int y = cell.y - down; covered && y <= cell.y + up; ++y) {
            for (int x = cell.x - left; covered && x <= cell.x + right; ++x) covered = HasTile({x, y});
        }
        if (!covered) continue;
        const Rect room{{static_cast<float>(cell.x - left), static_cast<float>(cell.y - down)},
                        {static_cast<float>(cell.x + 1 + right), static_cast<float>(cell.y + 1 + up)}};
        // The small area term decides between rooms that fit equally well. For a wanted size of
        // 1.5 by 1.5, the cell alone scores 0.668, two cells side by side 0.669 and a block of 2
        // by 2 1.004. On a tie the earlier combination stays, so left wins over right and down
        // over up.
        const float fit = std::min({room.Size().x / wanted.x, room.Size().y / wanted.y, 1.f}) +
                          0.001f * room.Size().x * room.Size().y;
        if (fit > bestFit) {
            best = room;
            bestFit = fit;
        }
    }
    return best;
}

void Tilemap::UpdateRooms() {
    // The flag is cleared only while `keepsToItsCells` is on, so changes made before it is
    // switched on still count. All rooms are renewed, because one tile also alters those of its
    // neighbours.
    if (!keepsToItsCells || !std::exchange(roomsChanged, false)) return;
    for (auto& [y, row] : rows) {
        for (auto& [x, placed] : row) placed.room = RoomOf({x, y});
    }
}

Tilemap::Look Tilemap::LookOf(int x, int y, const Placed& placed) const {
    // Seeded by the cell, so a tile looks the same in every frame. The order of the draws below
    // matters too: another order would change the look of the tiles.
    RandomStream ownRandom(static_cast<std::uint64_t>(x) * 73856093u ^ static_cast<std::uint64_t>(y) * 19349663u);
    const Vec2 shift{ownRandom.Range(-scatter, scatter), ownRandom.Range(-scatter, scatter)};
    float scale = tileScale * (1.f + ownRandom.Range(-variety, variety));
    const float shade = 1.f - ownRandom.Range(0.f, variety);
    Vec2 pivot = Vec2{static_cast<float>(x), static_cast<float>(y)} + anchor + shift;
    const bool mirrored = placed.tile.mirrored;
    if (keepsToItsCells) {
        const Rect& bounds = placed.tile.sprite.Bounds();
        const Rect facing = mirrored ? Rect{{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}} : bounds;
        const Rect& room = placed.room;
        // Shrinking comes before shifting: once the box is no larger than the room, one shift can
        // satisfy both sides.
        scale = std::min({scale, room.Size().x / facing.Size().x, room.Size().y / facing.Size().y});
        const Rect box{pivot + facing.min * scale, pivot + facing.max * scale};
        // Moves the box by the least that brings it inside. In a room from 0 to 1, a box from 0.3
        // to 1.2 moves by -0.2, one from -0.1 to 0.7 by 0.1, and one already inside stays.
        pivot.x += std::max(room.min.x - box.min.x, std::min(room.max.x - box.max.x, 0.f));
        pivot.y += std::max(room.min.y - box.min.y, std::min(room.max.y - box.max.y, 0.f));
    }
    return {Affine::From(pivot, 0.f, {mirrored ? -scale : scale, scale}), shade};
}

Rect Tilemap::DrawnBox(TileCell cell) const {
    const auto row = rows.find(cell.y);
    if (row == rows.end() || !row->second.contains(cell.x)) return {};
    Placed placed = row->second.at(cell.x);
    // The stored room may be outdated until the next submission, so a copy gets a fresh one.
    if (keepsToItsCells) placed.room = RoomOf(cell);
    return BoxAround(placed.tile.sprite.Bounds(), LookOf(cell.x, cell.y, placed).place);
}

// A part is a row, numbered from the top so that lower rows cover higher ones.
void Tilemap::Submit(DrawQueue& queue) {
    UpdateRooms();
    drawnAt = DrawnPlace();
    // Grown by the farthest that a tile can reach from its cell. A reach of 0.5 at scale 1,
    // variety 0.2 and scatter 0.1 gives 0.6 + 0.1 + 1 = 1.7.
    visibleCells =
        BoxAround(queue.View(), drawnAt.Inverse()).Grown(reach * tileScale * (1.f + variety) + scatter + 1.f);
    const auto end = rows.upper_bound(FloorToInt(visibleCells.max.y));
    for (auto row = rows.lower_bound(FloorToInt(visibleCells.min.y)); row != end; ++row) {
        queue.Add(*this, drawnAt.Point({0.f, static_cast<float>(row->first) + anchor.y}).y, -row->first);
    }
}

void Tilemap::Draw(DrawList& list, int part) const {
    const int y = -part;
    const auto& row = rows.at(y);
    const auto end = row.upper_bound(FloorToInt(visibleCells.max.x));
    for (auto entry = row.lower_bound(FloorToInt(visibleCells.min.x)); entry != end; ++entry) {
        const auto& [x, placed] = *entry;
        const Tile& tile = placed.tile;
        const Look look = LookOf(x, y, placed);
        const Affine place = drawnAt * look.place;
        // The box is that of the tile at rest, so without the margin a tile swaying into view
        // would be missing.
        if (!BoxAround(tile.sprite.Bounds(), place).Grown(material.sway).Overlaps(list.View())) continue;
        // The shade darkens the colour alone; the alpha is put back to that of `color`.
        list.Picture(tile.sprite, place, (color * look.shade).WithAlpha(color.a), material);
    }
}

}  // namespace engine
