/*
 * Draws a canvas of white and black images into an offscreen window, takes one screenshot and
 * probes single pixels. Positions are in canvas units, twice the window's pixels, which is why the
 * probes are halved before reading.
 */
#include <gtest/gtest.h>

#include "engine/render/screenshot.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

TEST(UiPainting, FillsSlicesAlphaAndOrderReachTheScreen) {
    support::EngineFixture fixture({.window = WindowMode::Offscreen, .width = 960, .height = 540});
    Object& canvas = Object::Create("Canvas").Add<Canvas>().Host();
    const auto add = [&](Object& parent, Vec2 at, Vec2 size, Color color = Color::White()) -> Image& {
        return AddRect(parent, "Image", Placement::At(Anchor::bottomLeft, at, size)).Host().Add<Image>(Sprite{}, color);
    };
    // The black backdrop makes unfilled parts read 0 and a half transparent white read 0.5.
    add(canvas, {}, Canvas::referenceSize, Color::Black());

    add(canvas, {0, 0}, {400, 100}).SetFillAmount(0.25f);
    Image& ring = add(canvas, {600, 0}, {200, 200});
    ring.fill = Image::Fill::Radial;
    ring.SetFillAmount(0.3f);
    add(canvas, {0, 400}, {1600, 200}).sprite = Sprites::Get("ui/rounded");
    UiRect& group = AddRect(canvas, "Group");
    group.alpha = 0.5f;
    add(group.Host(), {1000, 0}, {100, 100});
    // The black image added next covers the same square, so this one stays visible only through
    // drawOnTop.
    add(canvas, {1200, 0}, {100, 100}).Frame().drawOnTop = true;
    add(canvas, {1200, 0}, {100, 100}, Color::Black());

    fixture.StepFrames();
    const Screenshot shot = Screenshot::Take();
    struct Probe {
        const char* what;
        int x, y;
        float brightness;
    };
    // The ring's centre is (700, 100) and 0.3 of a turn is 108 degrees, clockwise from the top.
    // The probe at (790, 90) lies at about 96 degrees and is lit; (730, 20) lies at about 159 and
    // is dark.
    for (const Probe& probe : {Probe{"filled quarter", 90, 50, 1.f},
                               {"empty rest", 110, 50, 0.f},
                               {"first quadrant", 750, 150, 1.f},
                               {"just past three o'clock", 790, 90, 1.f},
                               {"five o'clock", 730, 20, 0.f},
                               {"last quadrant", 650, 150, 0.f},
                               {"rounded corner", 0, 400, 0.f},
                               {"the corner did not stretch", 24, 404, 1.f},
                               {"faded group", 1050, 50, 0.5f},
                               {"drawn on top", 1250, 50, 1.f}}) {
        EXPECT_NEAR(shot.At(probe.x / 2, probe.y / 2).g, probe.brightness, 0.1f) << probe.what;
    }
}

}  // namespace
}  // namespace engine
