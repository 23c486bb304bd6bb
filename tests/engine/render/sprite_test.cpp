/*
 * Draws sprites, tiles, lights and effects offscreen and compares pixels with colors worked out by
 * hand. Most tests build a DrawnScene, add overlapping squares, look once and ask which color won.
 * Where a test looks repeatedly, it changes a material or component between the looks, and the
 * next frame must pick that up.
 */
#include "engine/render/drawn_scene.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/tilemap.hpp"
#include "engine/render/volume.hpp"

namespace engine {
namespace {

// No fixture is made here, so names and bounds must be available without an engine running. Near
// misses on both sides of a real name show that only whole names match, and a color parameter
// refuses a number.
TEST(Sprites, AreKnownWithoutAWindow) {
    EXPECT_EQ(Sprites::Get("basic/square").Bounds(), Rect::Around({}, {1.f, 1.f}));
    EXPECT_FALSE(Sprites::Has("basic/squar"));
    EXPECT_THROW(Sprites::Get("basic/squares"), std::runtime_error);
    EXPECT_THROW(Material::Master().SetFloat("_OutlineColor", 1.f), std::invalid_argument);
}

// Two squares overlap at the centre: the first is red at the given height, the second green at 0.
// The layer decides before the order, and the order before y. Among figures the lower one is on
// top, while the ground ignores y. When everything ties, the one added later wins.
TEST(Drawing, SortsByLayerThenOrderThenY) {
    struct Case {
        Sorting first;
        float firstY;
        Sorting second;
        Color onTop;
    };
    constexpr Sorting figure{}, ground{SortingLayer::Ground};
    for (const auto& [first, firstY, second, onTop] : {Case{figure, -1.f, figure, red},
                                                       {figure, 1.f, figure, green},
                                                       {figure, 0.f, figure, green},
                                                       {{SortingLayer::Figures, 1}, 1.f, figure, red},
                                                       {{SortingLayer::Ground, 9}, -1.f, figure, green},
                                                       {ground, -1.f, ground, green}}) {
        DrawnScene scene;
        scene.AddSquare({0.f, firstY}, 4.f, red, first);
        scene.AddSquare({}, 4.f, green, second);
        scene.Look();
        EXPECT_TRUE(scene.Shows({}, onTop)) << "first at y " << firstY << " with order " << first.order;
    }
}

// Alone, the red part would lie under the green square, with order -5 and a higher y. The group
// sorts it by the figure's own place at y = -1, which puts it in front. The blue part stays in the
// shadow layer, under the green.
TEST(Drawing, AGroupSortsAsOneButLeavesItsShadowBehind) {
    DrawnScene scene;
    Object& figure = Object::Create("Figure", {0.f, -1.f});
    figure.Add<SortingGroup>();
    scene.AddSquare({0.f, 2.f}, 2.f, red, {SortingLayer::Figures, -5}).Host().SetParent(&figure);
    scene.AddSquare({0.f, -2.f}, 2.f, blue, {SortingLayer::Shadows}).Host().SetParent(&figure);
    scene.AddSquare({}, 8.f, green);
    scene.Look();
    EXPECT_TRUE(scene.Shows({0.f, 2.f}, red));
    EXPECT_TRUE(scene.Shows({0.f, -2.f}, green));

    figure.Require<SortingGroup>().sorting.layer = SortingLayer::Ground;
    scene.Look();
    EXPECT_TRUE(scene.Shows({0.f, 2.f}, green)) << "the parts go to the group's layer";
}

// Dusk halves the lit grey of 0.4 to 0.2, and under the lamp it becomes about 0.4 * (0.5 + 1.5) =
// 0.8 in red. Unlit grey stays 0.4. The additive square puts 0.4 on top of 0.2. Half transparent
// blue over 0.2 gives 0.5 + 0.1 in blue and 0.1 in the others.
TEST(Drawing, MaterialsBlendAndTakeLight) {
    constexpr Color grey{0.4f, 0.4f, 0.4f};
    DrawnScene scene;
    Object::Create("Dusk").Add<AmbientLight>(Color{0.5f, 0.5f, 0.5f});
    Object::Create("Lamp", {0.f, 5.f}).Add<Light2D>(3.f, red, 1.5f);
    scene.AddSquare({}, 16.f, grey, {SortingLayer::Ground});
    scene.AddSquare({-4.f, 0.f}, 2.f, grey).material = Material::Unlit();
    scene.AddSquare({0.f, 0.f}, 2.f, grey).material = Material::Additive();
    scene.AddSquare({4.f, 0.f}, 2.f, blue.WithAlpha(0.5f)).material = Material::Unlit();
    scene.Look();

    EXPECT_TRUE(scene.Shows({0.f, -5.f}, {0.2f, 0.2f, 0.2f}));
    EXPECT_TRUE(scene.Shows({0.f, 5.f}, {0.79f, 0.2f, 0.2f}));
    EXPECT_TRUE(scene.Shows({-4.f, 0.f}, grey));
    EXPECT_TRUE(scene.Shows({0.f, 0.f}, {0.6f, 0.6f, 0.6f}));
    EXPECT_TRUE(scene.Shows({4.f, 0.f}, {0.1f, 0.1f, 0.6f}));
}

TEST(Drawing, EachSpriteHasItsOwnParametersInOneDrawCall) {
    DrawnScene scene;
    SpriteRenderer& hit = scene.AddSquare({-4.f, 4.f}, 2.f, green);
    hit.material.SetColor("_HitEffectColor", red);
    hit.material.SetFloat("_HitEffectAmount", 0.5f);
    SpriteRenderer& outlined = scene.AddSquare({4.f, 4.f}, 2.f, green);
    outlined.material.SetColor("_OutlineColor", blue);
    outlined.material.SetFloat("_OutlineThickness", 0.2f);
    scene.AddSquare({}, 2.f, green);
    // Outside the view, which ends at 8, so it must not cost a draw call.
    scene.AddSquare({40.f, 0.f}, 2.f, green);
    scene.Look();

    // Half of the hit color mixed into green.
    EXPECT_TRUE(scene.Shows({-4.f, 4.f}, {0.5f, 0.5f, 0.f}));
    EXPECT_TRUE(scene.Shows({4.f, 4.f}, green));
    // The square ends at x = 5, so this point is covered by the outline alone.
    EXPECT_TRUE(scene.Shows({5.4f, 4.f}, blue));
    EXPECT_TRUE(scene.Shows({}, green));
    EXPECT_EQ(RenderSystem::Current()->DrawCalls(), 2) << "one for the light, one for the world";
}

TEST(Drawing, ARingLeavesOutTheMiddleAndTheCorners) {
    DrawnScene scene;
    scene.AddSquare({}, 12.f, white).hollow = 0.5f;
    scene.Look();
    for (const Vec2 left : {Vec2{}, {2.8f, 0.f}, {5.7f, 5.7f}, {-5.6f, -5.6f}}) {
        EXPECT_TRUE(scene.Shows(left, black)) << left.x << ", " << left.y;
    }
    for (const Vec2 kept : {Vec2{3.2f, 0.f}, {0.f, -5.8f}, {-3.f, 3.f}, {4.2f, -4.1f}}) {
        EXPECT_TRUE(scene.Shows(kept, white)) << kept.x << ", " << kept.y;
    }
}

// The hero's auras are drawn as rings, and must not lose a pixel for it, large or small, turned or not.
TEST(Drawing, AuraWreathsAsRingsLookAsDrawnWhole) {
    for (const char* name : {"fx/aura_bleed", "fx/aura_freeze", "fx/aura_thorn"}) {
        for (const auto& [side, turn] : {std::pair{15.f, 0.f}, {9.f, 33.f}, {3.f, 100.f}}) {
            std::vector<Screenshot> shots;
            // The first shot is the whole picture, the second the ring.
            for (const float hollow : {0.f, 0.45f}) {
                DrawnScene scene;
                scene.AddSquare({}, 16.f, {0.3f, 0.5f, 0.3f}, {SortingLayer::Ground});
                SpriteRenderer& wreath = scene.AddSquare({0.2f, -0.3f}, side, white);
                wreath.sprite = Sprites::Get(name);
                wreath.material = Material::Unlit();
                wreath.color.a = 0.7f;
                wreath.hollow = hollow;
                // The square was scaled for a sprite one unit high; the wreath has its own size,
                // so scale again to make it as high as the wanted side.
                wreath.Host().SetLocalScale(Vec2::All(side / wreath.sprite.Size().y));
                wreath.Host().SetLocalRotation(turn);
                scene.Look();
                shots.push_back(scene.picture);
            }
            int differing = 0;
            for (int y = 0; y < shots[0].height; ++y) {
                for (int x = 0; x < shots[0].width; ++x) {
                    const Color whole = shots[0].At(x, y), ring = shots[1].At(x, y);
                    // Adds one for each pixel where some channel is off by more than two steps of
                    // 255, which leaves room for rounding.
                    differing += std::max({std::abs(whole.r - ring.r), std::abs(whole.g - ring.g),
                                           std::abs(whole.b - ring.b)}) > 2.5f / 255.f;
                }
            }
            EXPECT_EQ(differing, 0) << name << " " << side;
        }
    }
}

TEST(Drawing, DissolvingEatsThePictureBehindABurningEdge) {
    DrawnScene scene;
    Material& material = scene.AddSquare({}, 16.f, green).material;
    material.SetFloat("_DissolveScale", 40.f);
    material.SetFloat("_DissolveOutlineThickness", 0.03f);
    material.SetColor("_DissolveOutlineColor", red);

    // One more than the picture has pixels, so that the first count passes even when the square is
    // still whole.
    int left = 128 * 128 + 1;
    for (const float amount : {0.f, 0.3f, 0.6f, 1.f}) {
        material.SetFloat("_DissolveAmount", amount);
        scene.Look();
        EXPECT_LT(scene.Count(green), left) << amount;
        // The burning edge exists only while the dissolving is under way, not at 0 or 1.
        EXPECT_EQ(scene.Count(red) > 0, amount > 0.f && amount < 1.f) << amount;
        left = scene.Count(green);
    }
    EXPECT_EQ(scene.Count(black), 128 * 128);
}

// The watched point is 6.8 from the centre of a disc with radius 7, close enough to the edge for
// the distortion to uncover it at times. A still edge would give 0 or 100 covered frames; a moving
// one must land in between.
TEST(Drawing, DistortionKeepsTheEdgeOfAPictureMoving) {
    DrawnScene scene;
    SpriteRenderer& disc = scene.AddSquare({}, 14.f, green);
    disc.sprite = Sprites::Disc();
    disc.material.SetFloat("_DistorsionScale", 2.f);
    disc.material.SetVector("_DistorsionDirection", {-1.f, 0.f});
    disc.material.SetFloat("_DistorsionStrength", 0.03f);

    int covered = 0;
    for (int frame = 0; frame < 100; ++frame) {
        scene.Look();
        covered += scene.At(Vec2::FromAngle(30.f) * 6.8f).g > 0.5f;
    }
    EXPECT_GT(covered, 10);
    EXPECT_LT(covered, 90);
}

TEST(Drawing, TheVignetteClosesInFromTheCorners) {
    DrawnScene scene;
    scene.camera.background = white;
    Vignette& vignette = Object::Create("Postprocessing").Add<Volume>().vignette.emplace();
    scene.Look();
    // A vignette as first created changes nothing, so its presence alone must not darken the
    // picture.
    EXPECT_EQ(scene.Count(white), 128 * 128);

    vignette.intensity = 0.7f;
    scene.Look();
    EXPECT_TRUE(scene.Shows({}, white));
    EXPECT_LT(scene.At({7.9f, 7.9f}).g, 0.4f);
}

// Cells are 2 units wide through the object's scale: (-1, -1) covers x and y from -2 to 0, and
// (-1, 0) lies right above it. The red figure at y = 0 overlaps both, behind the lower row and in
// front of the upper one.
TEST(Tilemap, CellsFollowTheObjectAndRowsSortWithFigures) {
    DrawnScene scene;
    Object& grid = Object::Create("Grid");
    grid.SetLocalScale({2.f, 2.f});
    Tilemap& tiles = grid.Add<Tilemap>(Sorting{SortingLayer::Figures});
    tiles.color = green;
    tiles.SetTile({-1, -1}, {Sprites::Square()});
    tiles.SetTile({-1, 0}, {Sprites::Square()});
    scene.AddSquare({}, 3.f, red);
    scene.Look();

    EXPECT_TRUE(tiles.HasTileAt({-0.1f, -1.9f}));
    // Just right of x = 0 begins the next cell, which is empty.
    EXPECT_FALSE(tiles.HasTileAt({0.1f, -1.9f}));
    EXPECT_TRUE(scene.Shows({-1.f, -1.f}, green));
    EXPECT_TRUE(scene.Shows({-1.f, 1.f}, red));
}

}  // namespace
}  // namespace engine
