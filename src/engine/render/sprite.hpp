/// Pictures of the atlas, found by name. The index needs neither OpenGL nor the pixels, so rules and layout may use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect.hpp"
#include "engine/core/vec2.hpp"

namespace engine {

/// The borders of a nine-slice, in art units.
struct Slice {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
};

/// A handle that is cheap to copy and valid for the life of the program. An empty one draws nothing, and only its
/// conversion to bool may be asked.
class Sprite {
public:
    /// The units of the art's sources: a hundredth of a world unit, or one pixel of the interface canvas.
    static constexpr float artUnitsPerWorldUnit = 100.f;

    struct Entry {
        std::string name;
        Rect bounds;
        Rect uv;
        Slice slice;
        int x = 0, y = 0, width = 0, height = 0;  // Pixels of the atlas, from its top left.
    };

    Sprite() = default;
    explicit Sprite(const Entry& entry) : entry(&entry) {}

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return entry->name; }
    /// In world units around the pivot, y up.
    const Rect& Bounds() const { return entry->bounds; }
    Vec2 Size() const { return entry->bounds.max - entry->bounds.min; }
    Vec2 ArtSize() const { return Size() * artUnitsPerWorldUnit; }
    const Slice& Borders() const { return entry->slice; }
    int PixelWidth() const { return entry->width; }
    int PixelHeight() const { return entry->height; }

    /// `min` is the atlas coordinate of the picture's bottom left corner, `max` that of its top right.
    const Rect& Uv() const { return entry->uv; }
    /// The atlas coordinate of a point of the picture: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 UvAt(Vec2 point) const {
        const Rect& uv = entry->uv;
        return {uv.min.x + (uv.max.x - uv.min.x) * point.x, uv.min.y + (uv.max.y - uv.min.y) * point.y};
    }
    const Entry& AtlasEntry() const { return *entry; }

private:
    const Entry* entry = nullptr;
};

/// `assets/art/<group>/<name>.svg` is the sprite "group/name".
class Sprites {
public:
    /// Throws when there is no such sprite.
    static Sprite Get(std::string_view name);
    static bool Has(std::string_view name);
    /// In alphabetical order.
    static std::vector<Sprite> StartingWith(std::string_view prefix);

    /// White shapes, one world unit across, with the pivot in the middle.
    static Sprite Square();
    static Sprite Disc();
    static Sprite Glow();
    /// A horizontal bar with smooth upper and lower edges.
    static Sprite Stroke();
};

}  // namespace engine
