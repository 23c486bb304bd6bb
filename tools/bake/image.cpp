#include "image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace bake {

Image ReadPng(const std::filesystem::path& path) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(path.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    if (!data) throw std::runtime_error("cannot read " + path.string());

    Image image(width, height);
    std::memcpy(image.pixels.data(), data.get(), image.pixels.size() * sizeof(Pixel));
    return image;
}

void WritePng(const Image& image, const std::filesystem::path& path) {
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void RequireInk(const std::string& name, const Image& picture) {
    if (std::ranges::none_of(picture.pixels, [](const Pixel& pixel) { return pixel[3] > 0; })) {
        throw std::runtime_error(name + " rendered as a blank picture");
    }
}

void Premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

Image Halved(const Image& image) {
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum = image.At(2 * x, 2 * y)[channel] + image.At(2 * x + 1, 2 * y)[channel] +
                                image.At(2 * x, 2 * y + 1)[channel] + image.At(2 * x + 1, 2 * y + 1)[channel];
                half.At(x, y)[channel] = std::uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

int Pack(std::vector<Box>& boxes, int width) {
    constexpr int tallestTexture = 8192;

    std::vector<stbrp_rect> rects(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        rects[i].w = boxes[i].width;
        rects[i].h = boxes[i].height;
    }
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, tallestTexture, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) {
        throw std::runtime_error("the pictures do not fit into one texture");
    }

    int height = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].x = rects[i].x;
        boxes[i].y = rects[i].y;
        height = std::max(height, boxes[i].y + boxes[i].height);
    }
    return height;
}

}  // namespace bake
