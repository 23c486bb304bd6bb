/// Bakes a typeface into a sheet of distance fields, which goes into the atlas, and a text file of its metrics.
#pragma once

#include <filesystem>

namespace bake {

/// The metrics, in ems unless they are pixels of the sheet:
///   font <cap height> <spread>
///   glyph <character> <advance> <left> <bottom> <right> <top> <x> <y> <width> <height>
///   kerning <left character> <right character> <distance>
void BakeFont(const std::filesystem::path& typeface, const std::filesystem::path& sheet,
              const std::filesystem::path& metrics);

}  // namespace bake
