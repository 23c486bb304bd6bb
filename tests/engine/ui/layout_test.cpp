/*
 * Checks where UI rectangles land on screen, in pixels from the bottom left. The window starts at
 * 1920 by 1080, the size the canvas is laid out for, so a layout unit is one pixel until a test
 * resizes the window or scales a parent. Tests change settings under a shared canvas and compare
 * at once; no frame is stepped, so ScreenRect must answer from the current settings.
 */
#include <gmock/gmock.h>

#include "engine/os/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

class UiLayout : public testing::Test, public support::EngineFixture {
protected:
    UiLayout() : EngineFixture({.width = 1920, .height = 1080}) {}

    static void ExpectAt(UiRect& rect, const Rect& expected) {
        const Rect actual = rect.ScreenRect();
        EXPECT_LT(Distance(actual.min, expected.min) + Distance(actual.max, expected.max), 0.05f)
            << rect.Host().Name() << " is at " << actual.min.x << ',' << actual.min.y << " to " << actual.max.x << ','
            << actual.max.y;
    }

    Object& canvas = Object::Create("Canvas").Add<Canvas>().Host();
};

TEST_F(UiLayout, TheReferenceAreaFitsEveryWindowAndCornersKeepToTheirCorners) {
    struct Case {
        int width, height;
        Rect reference, corner;
    };
    UiRect& reference = AddRect(canvas, "Reference", Placement::Sized({1920, 1080}));
    UiRect& corner = AddRect(canvas, "Corner", Placement::At(Anchor::topRight, {-30, -30}, {300, 150}));

    // The scale is the smaller window ratio. At 1024 by 768 it is 1024 / 1920 = 0.533, so the
    // reference is 576 high with (768 - 576) / 2 = 96 left below it, while the corner keeps 30 *
    // 0.533 = 16 from the window's own edges.
    for (const Case& each : {Case{1280, 720, {{0, 0}, {1280, 720}}, {{1060, 600}, {1260, 700}}},
                             Case{1024, 768, {{0, 96}, {1024, 672}}, {{848, 672}, {1008, 752}}},
                             Case{2560, 1080, {{320, 0}, {2240, 1080}}, {{2230, 900}, {2530, 1050}}}}) {
        Screen::SetSize(each.width, each.height);
        ExpectAt(reference, each.reference);
        ExpectAt(corner, each.corner);
    }
}

TEST_F(UiLayout, ScaleAndRotationTurnAboutThePivotAndCarryTheChildren) {
    UiRect& parent = AddRect(canvas, "Parent", Placement::At(Anchor::bottomLeft, {500, 100}, {200, 100}));
    UiRect& child = AddRect(parent.Host(), "Child", Placement::Fill({.left = 150, .top = 60}));
    ExpectAt(child, {{650, 100}, {700, 140}});

    parent.Host().SetLocalScale({2, 2});
    ExpectAt(child, {{800, 100}, {900, 180}});
    parent.Host().SetLocalRotation(90);
    // From the pivot at (500, 100) the scaled child spans 300 to 400 by 0 to 80. A quarter turn
    // maps (x, y) to (-y, x).
    ExpectAt(child, {{420, 400}, {500, 500}});
}

TEST_F(UiLayout, AColumnFitsItsShownChildrenAndClosesGapsAtOnce) {
    UiRect& column = AddRect(canvas, "Column", Placement::At(Anchor::topLeft, {}, {300, 0}));
    column.layout = Layout::Column(10, Anchor::right).Padded(Padding::All(20));
    column.fitHeight = true;
    const auto add = [&](const char* name) -> UiRect& {
        return AddRect(column.Host(), name, Placement::Sized({100, 50}));
    };
    UiRect &hidden = add("Hidden"), &doomed = add("Doomed"), &free = add("Free"), &last = add("Last");
    ExpectAt(last, {{180, 830}, {280, 880}});

    hidden.Host().SetActive(false);
    Destroy(doomed.Host());
    free.ignoreLayout = true;
    last.anchoredPosition = {5, 0};
    // Only Last still takes up room: 20 + 50 + 20 = 90 high, down from 20 + 4 * 50 + 3 * 10 + 20 =
    // 270. Its anchoredPosition is added to its slot, hence 185 rather than 180.
    ExpectAt(column, {{0, 990}, {300, 1080}});
    ExpectAt(last, {{185, 1010}, {285, 1060}});
}

TEST_F(UiLayout, RowsShareSpareRoomAndGridsWrap) {
    UiRect& box = AddRect(canvas, "Box", Placement::At(Anchor::bottomLeft, {}, {520, 300}));
    std::vector<UiRect*> cells;
    for (float grow : {0.f, 1.f, 3.f}) {
        cells.push_back(&AddRect(box.Host(), "Cell", Placement::Sized({100, 50})));
        cells.back()->grow = grow;
    }

    box.layout = Layout::Row(10).Stretched();
    // The spare width, 520 - 3 * 100 - 2 * 10 = 200, is split 0 : 1 : 3, so the cells become 100,
    // 150 and 250 wide.
    ExpectAt(*cells[1], {{110, 0}, {260, 300}});
    ExpectAt(*cells[2], {{270, 0}, {520, 300}});

    box.layout = Layout::Grid({250, 100}, 20);
    ExpectAt(*cells[1], {{270, 200}, {520, 300}});
    ExpectAt(*cells[2], {{0, 80}, {250, 180}});
}

TEST_F(UiLayout, ATooltipGrowsWithItsTextWrapsAtItsLimitAndStaysOnScreen) {
    // The tip's top left corner hangs on the canvas's bottom right, so only keepOnScreen brings it
    // into view, 12 pixels from both edges.
    UiRect& tip = AddRect(canvas, "Tip", {Anchor::bottomRight, Anchor::bottomRight, Anchor::topLeft});
    tip.layout = Layout::Column(0).Padded(Padding::All(10));
    tip.fitWidth = tip.fitHeight = tip.keepOnScreen = true;
    tip.maxWidth = 300;
    UiRect& line = AddRect(tip.Host(), "Line", Placement::Sized({}));
    line.fitWidth = line.fitHeight = true;
    Text& text = line.Host().Add<Text>("Short words");
    const float lineHeight = text.style.font->LineHeight(text.style.size);
    EXPECT_LT(tip.ScreenRect().Size().x, 200);
    EXPECT_NEAR(tip.ScreenRect().Size().y, lineHeight + 20, 0.1f);

    text.text = "A sentence that is much too long for a single line";
    ExpectAt(tip, {{1608, 12}, {1908, 32 + 2 * lineHeight}});
}

TEST_F(UiLayout, AnEllipsisNeverCutsACharacterInTwo) {
    Text& text = AddRect(canvas, "Name").Host().Add<Text>("äääääääääääääääääääääääää");
    text.overflow = Text::Overflow::Ellipsis;
    const std::string shown = text.Lines(100).at(0);

    // In UTF-8 this letter takes two bytes, so a cut by bytes could leave half of one before the
    // dots.
    EXPECT_THAT(shown, testing::EndsWith("ä..."));
    EXPECT_LE(text.style.font->Width(shown, text.style.size), 100.01f);
    EXPECT_EQ(text.Lines(1000).at(0), text.text);
}

TEST_F(UiLayout, RectanglesAndTheWorldFindEachOther) {
    Object::Create("Camera", {10, 0}).Add<Camera>(5.4f);
    UiRect& pinned = AddRect(canvas, "Pinned", Placement::Sized({}));
    pinned.pin = {Object::Create("Altar", {12, 0}), {0, 1}, {2, 1}};
    // A half height of 5.4 units over 1080 pixels gives 100 pixels a unit. The pinned point (12,
    // 1) is (2, 1) from the camera, so the centre is (960 + 200, 540 + 100).
    ExpectAt(pinned, {{1060, 590}, {1260, 690}});
    EXPECT_LT(Distance(pinned.WorldPoint(), {12, 1}), 0.001f);

    Screen::SetSize(960, 540);
    UiRect& speech = AddRect(canvas, "Speech", Placement::At(Anchor::topRight, {}, {100, 40}));
    speech.MoveToScreenPoint({300, 200});
    // The half-size window halves 100 by 40 to 50 by 20, and the top right pivot lands on the
    // point.
    ExpectAt(speech, {{250, 180}, {300, 200}});
}

}  // namespace
}  // namespace engine
