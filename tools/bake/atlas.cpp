#include "atlas.hpp"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "image.hpp"

namespace bake {
namespace {

/// Rows that lie a power of two apart would compete for the same lines of a software renderer's cache.
constexpr int atlasWidth = 4032;
constexpr int mipLevels = 3;
/// One pixel of the smallest mip level. Pictures are aligned to it and kept apart by it, so they never bleed.
constexpr int gutter = 1 << (mipLevels - 1);

using FourNumbers = std::array<float, 4>;

int Padded(int size) { return (size + gutter - 1) / gutter * gutter + 2 * gutter; }

/// The value of an attribute of the drawing's root element.
std::optional<FourNumbers> RootAttribute(const std::filesystem::path& svg, const std::string& name) {
    std::ifstream file(svg);
    std::string root;
    while (std::getline(file, root, '>') && root.find("<svg") == std::string::npos) continue;
    const std::size_t start = root.find(name + '=');
    if (start == std::string::npos) return std::nullopt;

    std::ranges::replace(root, ',', ' ');
    std::istringstream value(root.substr(start + name.size() + 2));
    FourNumbers numbers{};
    for (float& number : numbers) value >> number;
    if (!value) throw std::runtime_error(svg.string() + ": " + name + " needs four numbers");
    return numbers;
}

/// The picture's edge is repeated into the gutter, so that tiles and slices meet without a seam.
void Place(const Image& picture, const Box& box, Image& atlas) {
    for (int y = 0; y < box.height; ++y) {
        const int row = std::clamp(y - gutter, 0, picture.height - 1);
        for (int x = 0; x < box.width; ++x) {
            atlas.At(box.x + x, box.y + y) = picture.At(std::clamp(x - gutter, 0, picture.width - 1), row);
        }
    }
}

void WritePixels(Image level, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    for (int i = 0; i < mipLevels; ++i) {
        if (i > 0) level = Halved(level);
        file.write(reinterpret_cast<const char*>(level.pixels.data()),
                   std::streamsize(level.pixels.size() * sizeof(Pixel)));
    }
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void BakeAtlas(const std::vector<std::string>& names, const std::filesystem::path& sources,
               const std::filesystem::path& pictures, const std::filesystem::path& output) {
    std::vector<Image> images;
    std::vector<Box> boxes;
    for (const std::string& name : names) {
        Image& image = images.emplace_back(ReadPng(pictures / (name + ".png")));
        Premultiply(image);
        boxes.push_back({Padded(image.width), Padded(image.height)});
    }
    Image atlas(atlasWidth, Pack(boxes, atlasWidth));

    std::ostringstream index;
    index << atlas.width << ' ' << atlas.height << ' ' << mipLevels << '\n';
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Image& image = images[i];
        Place(image, boxes[i], atlas);

        const std::filesystem::path svg = sources / (names[i] + ".svg");
        const FourNumbers wholePicture{0.f, 0.f, float(image.width), float(image.height)};
        index << names[i] << ' ' << boxes[i].x + gutter << ' ' << boxes[i].y + gutter << ' ' << image.width << ' '
              << image.height;
        for (const float number : RootAttribute(svg, "viewBox").value_or(wholePicture)) index << ' ' << number;
        for (const float number : RootAttribute(svg, "data-slice").value_or(FourNumbers{})) index << ' ' << number;
        index << '\n';
    }

    WritePixels(std::move(atlas), output / "atlas.pixels");
    if (!(std::ofstream(output / "atlas.index") << index.str() << std::flush)) {
        throw std::runtime_error("cannot write the index into " + output.string());
    }
}

}  // namespace bake
