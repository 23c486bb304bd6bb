/*
 * Loads the atlas index once and reads pixels from a separate file on demand. The index gives each
 * sprite its place in the texture and its bounds in the world. Pixel rows lie in the file without
 * gaps, the full-size level first and each smaller level after it, so a position there is plain
 * arithmetic.
 */
#include "engine/render/atlas.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/os/files.hpp"
#include "engine/os/platform.hpp"

namespace engine {
namespace {

constexpr std::size_t bytesPerPixel = 4;

std::filesystem::path PixelsPath() { return Platform::AssetFolder() / "art/atlas.pixels"; }

void ReadAt(std::ifstream& file, std::size_t offset, unsigned char* bytes, std::size_t count) {
    file.seekg(static_cast<std::streamoff>(offset));
    // Reading from a file that did not open fails just like reading past its end, so one check
    // covers both.
    if (!file.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count))) {
        throw FileError(PixelsPath().string() + " is missing or broken");
    }
}

Atlas ReadIndex() {
    const std::filesystem::path path = Platform::AssetFolder() / "art/atlas.index";
    std::istringstream text(Files::ReadAllText(path));
    Atlas atlas;
    text >> atlas.width >> atlas.height >> atlas.mipLevels;

    // Blanks are skipped before the test for the end, so a final newline does not start another
    // entry.
    for (Sprite::Entry entry; text && !(text >> std::ws).eof();) {
        Vec2 corner, size;  // of the drawing, whose y points down
        text >> entry.name >> entry.x >> entry.y >> entry.width >> entry.height;
        text >> corner.x >> corner.y >> size.x >> size.y;
        text >> entry.slice.left >> entry.slice.top >> entry.slice.right >> entry.slice.bottom;
        // Flipping y swaps top and bottom: a drawing from y = -30 with height 40 spans -10 to 30
        // before the division.
        entry.bounds = {Vec2{corner.x, -corner.y - size.y} / Sprite::artUnitsPerWorldUnit,
                        Vec2{corner.x + size.x, -corner.y} / Sprite::artUnitsPerWorldUnit};
        entry.uv = atlas.Uv(entry.x, entry.y, entry.width, entry.height);
        atlas.entries.push_back(entry);
    }
    if (text.fail() || atlas.entries.empty()) throw FileError(path.string() + " is broken");

    std::ranges::sort(atlas.entries, {}, &Sprite::Entry::name);
    return atlas;
}

}  // namespace

const Atlas& Atlas::Get() {
    // If reading throws, the static stays unset and the next call tries again.
    static const Atlas atlas = ReadIndex();
    return atlas;
}

Rect Atlas::Uv(int x, int y, int blockWidth, int blockHeight) const {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // Pixel rows count downwards, so the bottom edge has the larger coordinate: y = 10 and height
    // 20 in an atlas 100 high give min.y = 0.3 and max.y = 0.1.
    return {Vec2{static_cast<float>(x), static_cast<float>(y + blockHeight)} / size,
            Vec2{static_cast<float>(x + blockWidth), static_cast<float>(y)} / size};
}

void Atlas::ReadRows(int level, int firstRow, int rowCount, std::vector<unsigned char>& pixels) const {
    const auto rowBytes = [this](int i) { return (width >> i) * bytesPerPixel; };
    std::size_t offset = firstRow * rowBytes(level);
    // Skips the larger levels: in a 1024 by 1024 atlas, level 1 starts at byte 4194304.
    for (int i = 0; i < level; ++i) offset += (height >> i) * rowBytes(i);

    std::ifstream file(PixelsPath(), std::ios::binary);
    pixels.resize(rowCount * rowBytes(level));
    ReadAt(file, offset, pixels.data(), pixels.size());
}

std::vector<unsigned char> Atlas::ReadSprite(Sprite sprite) const {
    const Sprite::Entry& entry = sprite.AtlasEntry();
    const std::size_t rowBytes = entry.width * bytesPerPixel;

    std::ifstream file(PixelsPath(), std::ios::binary);
    std::vector<unsigned char> pixels(rowBytes * entry.height);
    for (int row = 0; row < entry.height; ++row) {
        // A sprite's rows lie a whole atlas row apart, so each needs its own read.
        const std::size_t firstPixel = static_cast<std::size_t>(entry.y + row) * width + entry.x;
        ReadAt(file, firstPixel * bytesPerPixel, &pixels[row * rowBytes], rowBytes);
    }
    return pixels;
}

}  // namespace engine
