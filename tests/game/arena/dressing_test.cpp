#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/actors/player_tag.hpp"
#include "game/arena/butterflies.hpp"
#include "game/arena/clock.hpp"
#include "game/arena/ground_spawners.hpp"
#include "game/arena/light_animations.hpp"
#include "game/arena/map_fit.hpp"
#include "game/arena/pollen_trigger.hpp"
#include "game/navigation/flow_field_grid.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

Object& AddTrigger(Object& object, Layer layer) {
    object.SetLayer(layer);
    object.Add<CircleCollider>(1.f).trigger = true;
    return object;
}

// The tag and the layer together make this pass for the player, and a radius of 1 decides when it
// touches other triggers.
Object& StandIn(Vec2 position) {
    Object& player = AddTrigger(Object::Create("Stand-in", position), "Player");
    player.SetTag(playerTag);
    return player;
}

TEST(ArenaGrass, IsWhatTheFlowFieldPaysForAndGrowsThickerForOrion) {
    const auto costlyCells = [](const char* character) {
        // The arena lives only as long as this call, so the two characters never share a grid or a
        // tilemap.
        support::Arena arena({.character = character});
        FlowFieldGrid& grid = *FlowFieldGrid::Instance;
        // The costs are counted only after a field has been calculated, here towards the cell at
        // the origin.
        grid.CalculateFlowField(grid.GetCellFromWorldPosition({}));
        const auto costly =
            std::ranges::count_if(grid.cells, [](const FlowFieldCell& cell) { return cell.cost > 1.f; });
        // Holds in both directions by number: as many costly cells as tiles, so neither unseen
        // slow ground nor grass without a cost.
        EXPECT_EQ(costly, grid.tilemap.at(0)->TileCount());
        return costly;
    };
    const auto usual = costlyCells("Vessamine");
    EXPECT_GT(usual, 300);
    // At least a quarter more, in whole numbers: 400 costly cells for the usual character would
    // call for more than 500.
    EXPECT_GT(costlyCells("Orion"), usual * 5 / 4);
}

TEST(ArenaGrass, IsDrawnOnlyWhereItSlowsEnemiesAndEmpowersOrion) {
    for (const char* character : {"Vessamine", "Orion"}) {
        support::Arena arena(
            {.character = character, .weapon = std::nullopt, .app = {.window = WindowMode::Offscreen}});
        arena.StepFrames();
        FlowFieldGrid& grid = *FlowFieldGrid::Instance;
        const Tilemap& grass = *grid.tilemap.at(0);
        const Affine toWorld = grass.Host().LocalToWorld();
        int tested = 0;
        for (const FlowFieldCell& cell : grid.cells) {
            const Vec2 center = grid.GetWorldPosition(cell.x, cell.y);
            const TileCell tile = grass.WorldToCell(center);
            if (!grass.HasTile(tile)) continue;
            const Rect local = grass.DrawnBox(tile);
            // Two corners are enough as long as the tilemap is not rotated.
            const Rect drawn{toWorld.Point(local.min), toWorld.Point(local.max)};
            // Every ground cell under the picture. A hair of overlap does not count.
            for (int y = FloorToInt(drawn.min.y + 0.01f); y <= FloorToInt(drawn.max.y - 0.01f); ++y) {
                for (int x = FloorToInt(drawn.min.x + 0.01f); x <= FloorToInt(drawn.max.x - 0.01f); ++x) {
                    const Vec2 ground{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    EXPECT_GT(grid.GetCellFromWorldPosition(ground).cost, 1.f)
                        << character << ": the grass of the cell at " << center.x << ", " << center.y
                        << " is drawn over plain ground at " << ground.x << ", " << ground.y;
                }
            }
            // Where Orion's boots stand on the picture, he is strong. The walls keep him from the arena's edge.
            if (std::string_view(character) == "Orion" && ++tested % 40 == 0) {
                // Just inside the lower left corner, the spot most likely to fall outside if the
                // picture and the tile's cell did not match.
                const Vec2 boots = drawn.min + Vec2::All(0.02f);
                arena.Player().Teleport(boots);
                arena.StepFrames();
                // After the frames the player may have been pushed away by a wall; then the spot
                // says nothing about the grass and is passed over.
                if (Distance(arena.Player().Position(), boots) > 0.01f) continue;
                EXPECT_EQ(arena.run().selectedCharacter->CharacterDamageMultiplier(), 1.999f)
                    << boots.x << ", " << boots.y;
            }
        }
    }
}

TEST(GrassSpawner, PlacesNothingWithoutTiles) {
    support::GameFixture game;
    auto& spawner = Object::Create("Grass").Add<GrassSpawner>();
    spawner.tileMap = spawner.Host().Add<Tilemap>();
    game.StepFrames();
    // An empty tile list must lead to an empty map, not to a pick from nothing.
    EXPECT_EQ(spawner.tileMap->TileCount(), 0);
}

TEST(TilemapSpawner, CoversItsShareOfTheArenaAtAnyMillisecond) {
    struct Case {
        std::uint64_t millisecond;
        float cellSize, density;
        bool hasTiles;
        int expected, tolerance;
    };
    // The arena is 60 units wide. At cell size 1 it has 3600 cells, and a quarter of them is 900.
    // Cells of size 4 that fit wholly between -30 and 30 run from -28 to 28, so 14 a side, and at
    // density 1 chance plays no part. Seeds 0 and 999 are the two ends of a millisecond count.
    for (const Case& c : {Case{0, 1.f, 0.25f, true, 900, 90},
                          {999, 1.f, 0.25f, true, 900, 90},
                          {1, 4.f, 1.f, true, 14 * 14, 0},
                          {1, 1.f, 1.f, false, 0, 0}}) {
        support::EngineFixture engine({.seed = c.millisecond});
        Object& object = Object::Create("Scatter");
        // The size of a cell comes from the object's scale, so it has to be set before the first
        // frame scatters the tiles.
        object.SetLocalScale(Vec2::All(c.cellSize));
        auto& spawner = object.Add<TilemapSpawner>();
        spawner.tileMap = object.Add<Tilemap>();
        spawner.spawnDensity = c.density;
        if (c.hasTiles) spawner.tiles = {Sprites::Square(), Sprites::Disc()};
        engine.StepFrames();
        EXPECT_NEAR(spawner.tileMap->TileCount(), c.expected, c.tolerance) << "at millisecond " << c.millisecond;
    }
}

TEST(Butterflies, AreColouredAndFleeTenUnitsFromThePlayer) {
    support::GameFixture game;
    auto& spawner = Object::Create("Butterflies").Add<ButterflySpawner>();
    spawner.butterflyCount = 1;
    spawner.butterflyTemplate = Template("Butterfly", [](Object& self) {
        AddTrigger(self, "Decoration").Add<RigidBody>();
        self.Add<SpriteRenderer>();
        self.AddChild("butterflyBody").Add<SpriteRenderer>().Host().Add<Animator>();
        auto& movement = self.Add<ButterflyMovement>();
        // Equal limits leave nothing to chance, and 60 seconds outlast the 8 that are stepped
        // below.
        movement.minWanderTime = movement.maxWanderTime = 60.f;
    });
    game.StepFrames(3);
    Object& butterfly = *FindObject("Butterfly");
    const Animator& animator = *butterfly.GetInChildren<Animator>();
    EXPECT_NEAR(butterfly.Require<SpriteRenderer>().color.r, 48.f / 255.f, 0.15f);
    EXPECT_EQ(animator.Host().Require<SpriteRenderer>().color, Color::Black());
    EXPECT_TRUE(animator.GetBool("isMoving"));

    const Vec2 start = butterfly.Position();
    // At distance 1 the two triggers of radius 1 overlap, and as the player stands on the left the
    // way out is to the right.
    StandIn(start - Vec2{1.f, 0.f});
    game.Step(8.f);
    // It started 1 unit from the player, so 9.5 more end about 10.5 away. The negative scale below
    // mirrors it towards its flight.
    EXPECT_NEAR(Distance(butterfly.Position(), start), 9.5f, 0.1f);
    EXPECT_GT(butterfly.Position().x, start.x + 9.f);
    EXPECT_LT(butterfly.LocalScale().x, 0.f);
    EXPECT_FALSE(animator.GetBool("isMoving"));
}

TEST(PollenTrigger, BurstsOnceWhereThePollenWas) {
    support::GameFixture game;
    auto& trigger = AddTrigger(Object::Create("Stem"), "Decoration").Add<PollenTrigger>();
    trigger.pollenObject = trigger.Host().AddChild("Puff", {0.f, 2.f});
    std::vector<Object*> bursts;
    trigger.pollenEffectTemplate = Template("Burst", [&](Object& self) {
        self.Add<ParticleSystem>(ParticleSettings{});
        // Runs once for every burst made from the template, which is how the test counts them.
        bursts.push_back(&self);
    });
    // The first visitor stays where it is, so the second adds a new contact after the pollen has
    // been used up.
    for (int visitor = 0; visitor < 2; ++visitor) {
        StandIn({});
        game.StepFrames(2);
    }
    EXPECT_FALSE(trigger.pollenObject);
    // Stops the test here if there is no burst, as the next line reads the first one.
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->Position(), (Vec2{0.f, 2.f}));
}

TEST(ArenaDressing, FitsTheArenaAndKeepsTime) {
    support::EngineFixture engine;
    Object& object = Object::Create("Everything");
    const auto& box = object.Add<BoxCollider>(Vec2{1.f, 1.f});
    object.Add<MapBorder>();
    object.Add<MapSized>().offset = 4.f;
    Clock& clock = object.Add<Clock>();
    clock.minuteHandPivot = object.AddChild("Minutes");
    clock.hourHandPivot = object.AddChild("Hours");
    engine.Step(15.f);

    EXPECT_EQ(box.Size(), Vec2::All(60.f));
    // The arena's 60 units plus the offset of 4. The border sets the collider's size, so both can
    // sit on one object.
    EXPECT_EQ(object.LocalScale(), Vec2::All(64.f));
    // The minute hand turns 6 degrees a second, clockwise and so negative: 15 * 6 = 90. The hour
    // hand moves 36 times slower, 90 / 36 = 2.5.
    EXPECT_NEAR(clock.minuteHandPivot->Rotation(), -90.f, 0.01f);
    EXPECT_NEAR(clock.hourHandPivot->Rotation(), -2.5f, 0.01f);
}

TEST(ArenaLights, FollowThePlayerOrPulse) {
    support::EngineFixture engine;
    Object& player = StandIn({});
    // The controller is added before its light, so it may look for one only when it starts, not
    // while it is being added.
    const Light2D& near = Object::Create("Stone").Add<LightIntensityController>().Host().Add<Light2D>();
    const Light2D& pulsing = Object::Create("Scratch").Add<ScratchLightPulse>().Host().Add<Light2D>();

    struct Case {
        float distance, nearIntensity, pulseIntensity;
    };
    // The near light falls in a straight line from 2 to 0.5 over 10 units: at 5 it is 2 - 1.5 *
    // 0.5 = 1.25, and beyond 10 it stays at 0.5. The pulse depends on time alone, so its values
    // belong to 0.1, 0.2, 0.3 and 0.4 seconds.
    for (const Case& tenthOfASecond :
         {Case{0.f, 2.f, 1.5f}, {5.f, 1.25f, 2.5f}, {10.f, 0.5f, 2.5f}, {30.f, 0.5f, 1.5f}}) {
        player.SetPosition({0.f, tenthOfASecond.distance});
        engine.Step(0.1f);
        EXPECT_FLOAT_EQ(near.intensity, tenthOfASecond.nearIntensity);
        EXPECT_NEAR(pulsing.intensity, tenthOfASecond.pulseIntensity, 0.001f);
    }
}

TEST(ArenaLights, ComplainOnceAndStayIdleWithoutWhatTheyNeed) {
    support::EngineFixture engine;
    engine.AllowError("gefunden!");
    Object::Create("No player").Add<LightIntensityController>().Host().Add<Light2D>();
    Object::Create("No light").Add<ScratchLightPulse>();
    engine.StepFrames(3);
    // Three frames but one message per object: each reports what it lacks once and then keeps
    // quiet.
    EXPECT_EQ(engine.errors.size(), 2u);
}

}  // namespace
}  // namespace game
