/*
 * Tests the hazards that announce themselves before they hurt: edge runners, lasers, explosions,
 * summoning shots and meteors, together with the bobbing motion of a figure. Most tests launch a
 * hazard from its template, find its warning by tag or name, and step time past the warning to see
 * what it does and that nothing is left behind. Where the player stands is set by hand, because
 * the tests depend on who is touched and when.
 */
#include "content/enemies/hazards.hpp"
#include "content/enemies/shots.hpp"
#include "enemy_arena.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/hazards/edge_runner_spawner.hpp"
#include "game/enemies/hazards/explosion_spawner.hpp"
#include "game/enemies/hazards/hint.hpp"
#include "game/enemies/hazards/hint_line.hpp"
#include "game/enemies/hazards/laser_projectile.hpp"
#include "game/enemies/hazards/oscillation.hpp"
#include "game/enemies/hazards/spawn_enemy_projectile.hpp"
#include "game/enemies/kinds/chasers.hpp"

namespace game {
namespace {

/// Puts the player's body so that it reaches `depth` across an edge; `outwards` is the unit normal of that edge.
void StandAt(const EnemyArena& arena, Vec2 edge, Vec2 outwards, float depth) {
    const auto& body = arena.Player().Require<CircleCollider>();
    // The centre goes radius minus depth beyond the edge: a depth of 0.15 overlaps by that much,
    // and -0.05 leaves a gap of 0.05. The offset is subtracted because Teleport moves the object
    // and not its collider.
    arena.Player().Teleport(edge + outwards * (body.Radius() - depth) - body.Offset());
}

TEST(WarningLines, CoverExactlyWhatTheirRunnerOrLaserHurts) {
    struct Case {
        std::function<void()> launch;
        float warning;
    };
    const Case cases[] = {
        {[] {
             Instantiate(content::EdgeRunnerSpawnerTemplate()).Require<EdgeRunnerSpawner>().SpawnMultipleEdgeRunners(1);
         },
         1.5f},
        {[] {
             auto& laser = Instantiate(content::LaserTemplate(), {-25.f, -25.f}).Require<LaserProjectile>();
             // The direction has length 1, since 0.36 + 0.64 = 1.
             laser.StartRoutine(laser.ShowHintAndShoot({0.6f, 0.8f}));
         },
         0.5f},
    };
    for (const auto& [launch, warning] : cases) {
        // One depth just outside the line and one just inside, so a hazard wider or narrower than
        // its warning fails one of them.
        for (const float depth : {-0.05f, 0.15f}) {
            EnemyArena arena;
            launch();
            const LineRenderer& line = arena.All<HintLine>(content::WarningTags::line).at(0)->Line();
            const Vec2 side = Direction(line.points[0], line.points[1]).Perpendicular();
            // A point 40 percent along the line, moved sideways by half the width, lies on its
            // border.
            StandAt(arena, Lerp(line.points[0], line.points[1], 0.4f) + side * line.startWidth / 2.f, side, depth);

            arena.Step(warning);
            // Nothing may hurt while the warning lasts, not even inside the line.
            EXPECT_EQ(arena.Received(), 0);
            // Long enough for the hazard to pass and clean up after itself, which the last two
            // checks look for.
            arena.Step(6.5f);
            EXPECT_EQ(arena.Received() > 0, depth > 0.f) << "depth " << depth << ", warning " << warning;
            EXPECT_TRUE(arena.All<HintLine>(content::WarningTags::line).empty());
            EXPECT_TRUE(arena.All<EnemyCollisionDamage>().empty());
        }
    }
}

TEST(Explosion, LandsNearThePlayerAndOnlyHurtsForAMomentAfterItsWarning) {
    // The times say when the player steps onto the marked point. At 1.24 s she is still hurt, at
    // 1.36 s the explosion is harmless.
    for (const auto& [arrival, hurt] : {std::pair{0.f, true}, {1.24f, true}, {1.36f, false}}) {
        EnemyArena arena;
        Instantiate(content::ExplosionSpawnerTemplate())
            .Require<ExplosionSpawner>()
            .SpawnExplosionNearPlayer(&arena.Player());
        const Vec2 point = FindObject("ExplosionWarning")->Position();
        // Between 3 and 6 units from the player, who is still at the origin.
        EXPECT_NEAR(point.Length(), 4.5f, 1.5f);

        // Far from the marked point until her arrival, so no earlier contact can count.
        arena.Player().Teleport({25.f, 25.f});
        arena.Step(arrival);
        arena.Player().Teleport(point);
        arena.Step(5.f);

        // Exactly one hit, although she stays on the point for 5 s.
        EXPECT_EQ(arena.Received(), hurt ? content::ConfigurationOf("Explosion").calculateDamage() : 0) << arrival;
        EXPECT_EQ(FindObject("Explosion"), nullptr);
    }
}

TEST(Explosion, IsNotEvenAnnouncedOnceThePlayerIsGone) {
    EnemyArena arena;
    auto& explosions = Instantiate(content::ExplosionSpawnerTemplate()).Require<ExplosionSpawner>();
    // Set while the player still exists, so the spawner is left holding a reference to someone who
    // is gone.
    explosions.player = arena.Player();
    DestroyImmediate(arena.Player());

    explosions.SpawnMultipleExplosionsNearPlayer();
    EXPECT_EQ(FindObject("ExplosionWarning"), nullptr);
}

TEST(Hazards, GoWithTheirSpawnerAtAnyMoment) {
    EnemyArena arena;
    // The moments fall into different phases: all warnings showing, an explosion under way, and
    // runners on their way after their 1.5 s warning.
    for (const float moment : {0.5f, 1.24f, 2.f}) {
        auto& runners = Instantiate(content::EdgeRunnerSpawnerTemplate()).Require<EdgeRunnerSpawner>();
        auto& explosions = Instantiate(content::ExplosionSpawnerTemplate()).Require<ExplosionSpawner>();
        runners.SpawnMultipleEdgeRunners(3);
        explosions.player = arena.Player();
        explosions.SpawnMultipleExplosionsNearPlayer();
        arena.Step(moment);
        // Makes sure there is something to clean up, since the checks below would also pass in an
        // empty arena.
        ASSERT_EQ(arena.All<HintLine>(content::WarningTags::line).size(), 3u);

        Destroy(runners.Host());
        Destroy(explosions.Host());
        arena.StepFrames();
        for (const char* name : {"HintLine", "EdgeRunner", "ExplosionWarning", "Explosion"}) {
            EXPECT_EQ(FindObject(name), nullptr) << name << " after " << moment;
        }
    }
}

TEST(SummoningShot, TurnsItsHintsIntoEnemiesAlsoWhenASlowFrameCarriesItOverItsPoint) {
    EnemyArena arena;
    // Steps five times as long as the usual 0.02 s let the shot jump across its target instead of
    // landing on it.
    arena.frameSeconds = 0.1f;
    const Ref<Object> shot = Instantiate(content::SummoningShotTemplate(), {10.f, 20.f});
    // Asks for four bats around a point 10.5 units to the right of the shot.
    shot->Require<SpawnEnemyProjectile>().Init({typeid(EnemyBat), {20.5f, 20.f}, 4});

    ASSERT_TRUE(arena.StepUntil([&] { return arena.All<Hint>(content::WarningTags::spawn).size() == 4; }, 1.5f));
    // The shot has to remove itself once it is there, and its hints must be replaced by as many
    // enemies.
    ASSERT_TRUE(arena.StepUntil([&] { return !shot; }, 0.65f));

    EXPECT_TRUE(arena.All<Hint>(content::WarningTags::spawn).empty());
    ASSERT_EQ(FindAllWithTag("Enemy").size(), 4u);
    for (const Object* bat : FindAllWithTag("Enemy")) EXPECT_LE(Distance(bat->Position(), {20.5f, 20.f}), 1.f);
}

TEST(Meteor, FallsFromTheUpperRightOntoItsMarkerInFourSeconds) {
    EnemyArena arena;
    const Ref<Object> meteor = Instantiate(content::MeteorTemplate(), {5.f, 5.f});
    arena.Step(2.f);
    // The position given at the start is the target. Halfway through, 21.21 units remain on each
    // axis, which is 30 along the diagonal.
    EXPECT_LT(Distance(meteor->Position(), Vec2::All(26.21f)), 0.05f);
    EXPECT_EQ(FindObject("MeteorWarning")->Position(), Vec2::All(5.f));

    arena.Step(2.1f);
    EXPECT_FALSE(meteor);
    EXPECT_EQ(FindObject("MeteorWarning"), nullptr);
    // The crater may lie slightly off the marker, as the last step need not end exactly on it.
    EXPECT_LT(Distance(FindObject("Crater")->Position(), Vec2::All(5.f)), 0.35f);
}

TEST(Oscillation, BobsAroundWhereItStartedOnceEveryTwoSeconds) {
    EnemyArena arena;
    Object& figure = Object::Create("Figure", {4.f, 4.f});
    Object& bobbing = figure.AddChild("Bobbing", {0.5f, 1.f});
    bobbing.Add<Oscillation>(0.3f);
    arena.StepFrames();

    // The motion may start at any phase, so the test compares heights with each other and not with
    // a fixed start.
    const float height = bobbing.LocalPosition().y;
    float lowest = height, highest = height;
    for (int frame = 0; frame < 50; ++frame) {  // half a period
        arena.StepFrames();
        lowest = std::min(lowest, bobbing.LocalPosition().y);
        highest = std::max(highest, bobbing.LocalPosition().y);
    }
    // Half a period negates the offset from the starting height of 1: a lift of 0.1 before has to
    // be -0.1 now.
    EXPECT_NEAR(bobbing.LocalPosition().y - 1.f, 1.f - height, 1e-3f) << "half a period turns the lift round";
    // Half a swing covers at least its amplitude of 0.3, whatever its phase, so a figure that
    // barely moves fails.
    EXPECT_GT(highest - lowest, 0.3f);
    EXPECT_LE(highest, 1.3f + 1e-4f);
    EXPECT_GE(lowest, 0.7f - 1e-4f);
    arena.Step(1.f);
    EXPECT_NEAR(bobbing.LocalPosition().y, height, 1e-3f);
    EXPECT_EQ(bobbing.LocalPosition().x, 0.5f);
}

}  // namespace
}  // namespace game
