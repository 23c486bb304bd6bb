/*
 * Measures text and draws it, then checks the numbers or the pixels. The font tests compare
 * widths, line breaks and glyph bounds without a scene, while the world and overlay tests build a
 * DrawnScene, let Look render it and read colours back from the picture.
 */
#include "engine/render/drawn_scene.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/world_text.hpp"

namespace engine {
namespace {

TEST(Font, WrapsBetweenWordsAndAtLineFeeds) {
    using Lines = std::vector<std::string_view>;
    const Font& font = Font::Get("Text");
    const float width = font.Width("one two", 10.f);
    // The width fits "one two" exactly, so a line as wide as the limit stays whole and only the
    // next word moves down.
    EXPECT_EQ(font.Wrap("one two one", 10.f, width), (Lines{"one two", "one"}));
    EXPECT_EQ(font.Wrap("one\n\nunbreakableword two", 10.f, width), (Lines{"one", "", "unbreakableword", "two"}));
    EXPECT_EQ(font.Wrap("", 10.f, width), Lines{""});
}

TEST(Font, ReadsUtf8AndSurvivesBrokenText) {
    const Font& font = Font::Get("Text");
    EXPECT_EQ(font.Width("ü", 1.f), font.GlyphOf(U'ü').advance);
    // Two bytes of a three-byte sequence count as one question mark, not two.
    EXPECT_EQ(font.Width("\xe2\x80", 1.f), font.GlyphOf(U'?').advance);
}

TEST(Font, NumeralsOfTitlesStandOnTheLine) {
    const Font& font = Font::Get("Title");
    for (char32_t numeral = U'0'; numeral <= U'9'; ++numeral) {
        EXPECT_NEAR(font.GlyphOf(numeral).bounds.min.y, font.GlyphOf(U'H').bounds.min.y, 0.05f);
    }
}

TEST(WorldText, ItsOutlineContrastsWithItsColour) {
    DrawnScene scene;
    scene.camera.background = blue;
    WorldText& text = Object::Create("Number").Add<WorldText>("I", 10.f);
    for (const Color color : {white, black}) {
        text.color = color;
        scene.Look();
        EXPECT_TRUE(scene.Shows({}, color));
        // Beside the stroke, green is near 0 for white text and near 1 for black.
        EXPECT_NEAR(scene.At({1.3f, 0.f}).g, 1.f - color.g, 0.15f);
        EXPECT_TRUE(scene.Shows({2.3f, 0.f}, blue));
    }
}

TEST(Overlay, CoversTheWorldInsideItsClip) {
    DrawnScene scene;
    scene.AddSquare({}, 16.f, green, {SortingLayer::Foreground});
    Overlay::OnPaint().Subscribe(scene.listener, [](Overlay& overlay) {
        overlay.SetClip(Rect{{0.f, 0.f}, {10.f, 20.f}});
        overlay.Image(Sprites::Square(), {{0.f, 0.f}, {64.f, 64.f}}, red);
        overlay.SetClip(std::nullopt);
        overlay.Image(Sprites::Square(), {{100.f, 100.f}, {110.f, 110.f}}, blue);
    });
    scene.Look();
    EXPECT_TRUE(Alike(scene.picture.At(0, 0), red));
    // The image of 64 by 64 is cut to the clip of 10 by 20, which makes 200 pixels.
    EXPECT_EQ(scene.Count(red), 200);
    EXPECT_EQ(scene.Count(blue), 100);
}

}  // namespace
}  // namespace engine
