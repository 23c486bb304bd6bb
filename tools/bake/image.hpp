/// A picture in memory, and the few things that the baker does with one.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Red, green, blue, alpha.
using Pixel = std::array<std::uint8_t, 4>;

/// Rows run from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * std::size_t(height)) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Image ReadPng(const std::filesystem::path& path);
void WritePng(const Image& image, const std::filesystem::path& path);

/// Throws an error that names the picture when it has no opaque pixel.
void RequireInk(const std::string& name, const Image& picture);

/// Multiplies the colours by their alpha, so that filtering leaves no dark fringes.
void Premultiply(Image& image);
/// Both sides must be even.
Image Halved(const Image& image);

struct Box {
    int width = 0, height = 0;
    int x = 0, y = 0;
};

/// Places the boxes side by side within `width`, and returns the height that they need.
int Pack(std::vector<Box>& boxes, int width);

}  // namespace bake
