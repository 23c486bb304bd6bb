/// The one texture that holds every picture and glyph, as the art baker wrote it (tools/bake/atlas.hpp).
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"

namespace engine {

struct Atlas {
    int width = 0;
    int height = 0;
    int mipLevels = 0;
    /// Sorted by name.
    std::vector<Sprite::Entry> entries;

    /// Reads the index on first use, and throws when it is missing or broken.
    static const Atlas& Get();

    /// The coordinates of a block of pixels, with `min` at its bottom left.
    Rect Uv(int x, int y, int blockWidth, int blockHeight) const;

    /// Premultiplied RGBA from the file, rows from the top. Throws when the file is too short.
    void ReadRows(int level, int firstRow, int rowCount, std::vector<unsigned char>& pixels) const;
    std::vector<unsigned char> ReadSprite(Sprite sprite) const;
};

}  // namespace engine
