/// A small offscreen window whose camera shows the world from (-8, -8) to (8, 8) on black, 8 pixels to the unit.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/format.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "support/engine_fixture.hpp"

namespace engine {

inline constexpr Color red{1.f, 0.f, 0.f}, green{0.f, 1.f, 0.f}, blue{0.f, 0.f, 1.f};
inline constexpr Color black = Color::Black(), white = Color::White();

// Compares red, green and blue and ignores alpha. The margin of 0.04 is about 10 steps of 255,
// enough for rounding.
inline bool Alike(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.04f;
}

// The base starts the engine before the camera member creates its object, so this order must stay.
struct DrawnScene : support::EngineFixture {
    DrawnScene() : EngineFixture({.window = WindowMode::Offscreen, .width = 128, .height = 128}) {
        camera.background = black;
    }

    SpriteRenderer& AddSquare(Vec2 position, float side, Color color, Sorting sorting = {}) {
        Object& object = Object::Create("Square", position);
        // The square sprite is one unit wide, so the scale equals the side.
        object.SetLocalScale(Vec2::All(side));
        auto& square = object.Add<SpriteRenderer>(Sprites::Square(), sorting);
        square.color = color;
        return square;
    }

    // Runs one frame before the picture, so each look also moves time on by a frame. Changes made
    // to the scene show up in At, Shows and Count only after the next look.
    void Look() {
        StepFrames();
        picture = Screenshot::Take();
    }

    // Reads the last picture, so Look must come first, and the point must lie in view: (0, 0) is
    // pixel (64, 64), while 8 would already be pixel 128, one past the end.
    Color At(Vec2 world) const {
        const Vec2 pixel = camera.WorldToScreen(world);
        return picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    testing::AssertionResult Shows(Vec2 world, Color wanted) const {
        const Color seen = At(world);
        return testing::AssertionResult(Alike(seen, wanted)) << Format("it is ({}, {}, {})", seen.r, seen.g, seen.b);
    }

    // Counts whole pixels; an unturned square of side 1 that lies on the pixel grid gives 8 * 8 =
    // 64.
    int Count(Color color) const {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) count += Alike(picture.At(x, y), color);
        }
        return count;
    }

    Camera& camera = Object::Create("Camera").Add<Camera>(8.f);
    Screenshot picture;
};

}  // namespace engine
