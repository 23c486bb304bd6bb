/// Packs all pictures into the one texture that the game draws from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Sprite "a/b" is the picture `pictures/a/b.png`; `sources/a/b.svg`, where it exists, gives its pivot, size and
/// slices.
///
/// `atlas.index` is text: "<width> <height> <mip levels>", then for each sprite
///   <name> <x> <y> <width> <height> <the four numbers of its viewBox> <the four slices>
/// `atlas.pixels` holds the mip levels in turn, as premultiplied RGBA with the rows from the top. It is not
/// compressed, because unpacking it would take longer than all the rest of the game's start.
void BakeAtlas(const std::vector<std::string>& names, const std::filesystem::path& sources,
               const std::filesystem::path& pictures, const std::filesystem::path& output);

}  // namespace bake
