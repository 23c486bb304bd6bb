/*
 * Holds one picture size for the whole program, 1280 by 720 until SetSize replaces it.
 */
#include "engine/os/screen.hpp"

#include <algorithm>

namespace engine::Screen {
namespace {

int pixelsWide = 1280;
int pixelsHigh = 720;

}  // namespace

int Width() { return pixelsWide; }
int Height() { return pixelsHigh; }
Vec2 Size() { return {static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)}; }
float Aspect() { return Size().x / Size().y; }

void SetSize(int width, int height) {
    // At least one pixel, so that Aspect never divides by zero.
    pixelsWide = std::max(width, 1);
    pixelsHigh = std::max(height, 1);
}

}  // namespace engine::Screen
