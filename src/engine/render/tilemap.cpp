#include "engine/render/tilemap.hpp"

#include "engine/core/random.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_queue.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void Tilemap::SetTile(TileCell cell, Tile tile) {
    if (!tile.sprite) {
        rows[cell.y].erase(cell.x);
        return;
    }
    rows[cell.y][cell.x] = tile;
    const Rect& bounds = tile.sprite.Bounds();
    reach = std::max({reach, -bounds.min.x, -bounds.min.y, bounds.max.x, bounds.max.y});
}

Tile Tilemap::TileAt(TileCell cell) const {
    const auto row = rows.find(cell.y);
    if (row == rows.end()) return {};
    const auto tile = row->second.find(cell.x);
    return tile != row->second.end() ? tile->second : Tile{};
}

TileCell Tilemap::WorldToCell(Vec2 world) const {
    const Vec2 local = Host().LocalToWorld().Inverse().Point(world);
    return {FloorToInt(local.x), FloorToInt(local.y)};
}

int Tilemap::TileCount() const {
    int count = 0;
    for (const auto& [y, row] : rows) count += static_cast<int>(row.size());
    return count;
}

// A part is a row, numbered from the top so that lower rows cover higher ones.
void Tilemap::Submit(DrawQueue& queue) {
    drawnAt = DrawnPlace();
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
        const auto& [x, tile] = *entry;
        RandomStream ownRandom(static_cast<std::uint64_t>(x) * 73856093u ^ static_cast<std::uint64_t>(y) * 19349663u);
        const Vec2 shift{ownRandom.Range(-scatter, scatter), ownRandom.Range(-scatter, scatter)};
        const float scale = tileScale * (1.f + ownRandom.Range(-variety, variety));
        const float shade = 1.f - ownRandom.Range(0.f, variety);

        const Vec2 pivot = Vec2{static_cast<float>(x), static_cast<float>(y)} + anchor + shift;
        const Affine place = drawnAt * Affine::From(pivot, 0.f, {tile.mirrored ? -scale : scale, scale});
        if (!BoxAround(tile.sprite.Bounds(), place).Grown(material.sway).Overlaps(list.View())) continue;
        list.Picture(tile.sprite, place, (color * shade).WithAlpha(color.a), material);
    }
}

}  // namespace engine
