/*
 * Checks contacts, overlap queries and solid movement by stepping a real engine. Balls are trigger
 * circles whose Witness writes each contact into one shared log, and Step runs a frame and hands
 * over what was logged in it. Red and Blue are set to meet for each test; other pairs of layers
 * stay silent unless a test joins them. The expected numbers rest on steps of 0.02 seconds, so 50
 * frames make one second.
 */
#include "engine/physics/physics.hpp"

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/physics/rigid_body.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

/// Writes "a+b" when its object a begins to touch b, and "a-b" when that ends.
struct Witness : Component {
    // The log is held by reference and must outlive the component.
    explicit Witness(Lines& log) : lines(log) {}

    void OnContact(Collider& other) override {
        lines.push_back(Host().Name() + "+" + other.Host().Name());
        // Runs after the line is written, so the entry is logged even when the reaction destroys
        // or switches off the object.
        if (react) react(other);
    }
    void OnContactEnd(Collider& other) override { lines.push_back(Host().Name() + "-" + other.Host().Name()); }

    Lines& lines;
    std::function<void(Collider&)> react;
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() { Physics::SetLayersMeet("Red", "Blue"); }

    Object& Ball(const char* name, Layer layer, Vec2 position, float radius = 1.f) {
        Object& ball = Object::Create(name, position);
        ball.SetLayer(layer);
        ball.Add<CircleCollider>(radius).trigger = true;
        ball.Add<Witness>(lines);
        return ball;
    }

    Lines Step() {
        // Taking the lines leaves the log empty, so the next step reports just its own contacts.
        engine.StepFrames();
        return std::exchange(lines, {});
    }

    // Joins the names in the order the query yields them, so comparing the strings checks the
    // order as well.
    static std::string Found(Vec2 center, float radius, LayerMask layers) {
        std::string names;
        for (const Collider& collider : Physics::OverlapCircle(center, radius, layers)) names += collider.Host().Name();
        return names;
    }

    // Declared before the engine and therefore destroyed after it, so a Witness that reports
    // during shutdown still has a log to write to.
    Lines lines;
    support::EngineFixture engine;
};

TEST_F(PhysicsTest, ReportsEntryAndExitOnceInTheStepTheyHappenAndOnlyBetweenLayersThatMeet) {
    Ball("a", "Red", {});
    // Overlaps "a" (1.9 apart, radii sum to 2) but shares its layer. It stays 2.4 below the path
    // of "b", so it must not appear at all.
    Ball("sameLayer", "Red", {0.f, -1.9f});
    Ball("stranger", "Green", {});
    Ball("b", "Blue", {-4.5f, 0.5f}).Add<RigidBody>().velocity = {75.f, 0.f};

    // "b" moves 75 * 0.02 = 1.5 a step, through x = -3, -1.5, 0, 1.5, 3 and 4.5. At a height of
    // 0.5 it touches "a" while |x| is below about 1.94, so it enters in the second step and leaves
    // in the fifth.
    for (const Lines& expected : {Lines{}, {"a+b", "b+a"}, {}, {}, {"a-b", "b-a"}, {}}) EXPECT_EQ(Step(), expected);
}

TEST_F(PhysicsTest, ALayerThatMeetsItselfReportsEachPairOnce) {
    Physics::SetLayersMeet("Red", "Red");
    Ball("a", "Red", {});
    Ball("b", "Red", {});
    // Both balls are in both roles here, so a careless search would find the pair twice and log
    // four lines.
    EXPECT_EQ(Step(), (Lines{"a+b", "b+a"}));
}

TEST_F(PhysicsTest, SwitchingOffEndsAContactAtOnceAndSwitchingOnIsANewEntry) {
    Ball("a", "Red", {});
    Object& b = Ball("b", "Blue", {});
    Step();

    b.Require<Collider>().SetEnabled(false);
    // Read without a step: the end is reported from within SetEnabled.
    EXPECT_EQ(std::exchange(lines, {}), (Lines{"a-b", "b-a"}));
    b.Require<Collider>().SetEnabled(true);
    EXPECT_EQ(Step(), (Lines{"a+b", "b+a"}));

    Destroy(b);
    // Only the line of the surviving "a" is counted, which leaves open whether the destroyed "b"
    // still reports.
    EXPECT_EQ(std::ranges::count(Step(), "a-b"), 1);
    EXPECT_EQ(Step(), Lines{});
}

// The shot overlaps "a" and "b" in the same step. Its reaction to "a" takes it out of play, so the
// contact with "b" must be dropped although both overlaps existed when the step began.
TEST_F(PhysicsTest, AShotThatEndsAtItsFirstHitTouchesNothingElse) {
    const std::function<void(Object&)> endings[] = {
        [](Object& shot) { shot.SetActive(false); },
        [](Object& shot) { DestroyImmediate(shot); },
        [](Object& shot) {  // returned to a pool and taken again at once
            shot.SetActive(false);
            shot.SetActive(true);
            // Far from both balls, so the revived shot has no reason to touch them again.
            shot.SetPosition({50.f, 0.f});
        },
    };
    Ball("a", "Red", {0.5f, 0.f});
    Ball("b", "Red", {});
    for (const auto& end : endings) {
        Object& shot = Ball("shot", "Blue", {});
        shot.Require<Witness>().react = [&](Collider&) { end(shot); };
        Lines heard = Step();
        // Whether the shot hears of its own end differs with the ending, so that line is left out
        // of the comparison.
        std::erase(heard, "shot-a");
        EXPECT_EQ(heard, (Lines{"a+shot", "shot+a", "a-shot"}));
    }
}

// The box covers x from 1 to 3 and y within 0.1 in the arm's space, and the arm stands at x = 10.
// Unturned it spans 11 to 13, mirrored 7 to 9, and scaled by (2, 3) it spans 12 to 16 with a half
// height of 0.3. The points lie close to these edges.
TEST_F(PhysicsTest, CollidersFollowTheirAncestorsTurnScaleAndMirroring) {
    struct Case {
        float rotation;
        Vec2 scale, inside, outside;
    };
    Object& arm = Object::Create("arm", {10.f, 0.f});
    Object& blade = arm.AddChild("blade", {1.f, 0.f});
    blade.Add<BoxCollider>(Vec2{2.f, 0.2f}, Vec2{1.f, 0.f});

    for (const auto [rotation, scale, inside, outside] : {
             Case{0.f, {1.f, 1.f}, {12.99f, 0.f}, {13.01f, 0.f}},
             Case{90.f, {1.f, 1.f}, {10.f, 2.9f}, {12.f, 0.f}},
             Case{45.f, {1.f, 1.f}, {12.f, 2.f}, {12.f, 1.f}},
             Case{0.f, {-1.f, 1.f}, {7.1f, 0.f}, {12.f, 0.f}},
             Case{0.f, {2.f, 3.f}, {15.9f, 0.29f}, {15.9f, 0.31f}},
         }) {
        arm.SetLocalRotation(rotation);
        arm.SetLocalScale(scale);
        // No step runs after the arm changes, so the query itself must see the new placement.
        EXPECT_NE(Physics::OverlapPoint(inside, Layer()), nullptr) << rotation << " degrees, scale " << scale.x;
        EXPECT_EQ(Physics::OverlapPoint(outside, Layer()), nullptr) << rotation << " degrees, scale " << scale.x;
    }
}

// "b" is found by the outer query but destroyed in the first turn of the loop, so it must be
// skipped. The query inside the loop must not disturb the outer one either.
TEST_F(PhysicsTest, QueriesMayNestAndPassOverWhatTheLoopSwitchesOff) {
    Ball("a", "Red", {});
    Object& b = Ball("b", "Red", {});
    Ball("c", "Blue", {});

    std::string seen;
    for (const Collider& collider : Physics::OverlapCircle({}, 1.f, {"Red", "Blue"})) {
        if (seen.empty()) DestroyImmediate(b);
        seen += collider.Host().Name() + "(" + Found({}, 1.f, Layer("Blue")) + ")";
    }
    EXPECT_EQ(seen, "a(c)c(c)");
}

// Compares the query with a plain loop over 58 balls after random changes. The fixed seed makes a
// failing round repeatable.
TEST_F(PhysicsTest, QueriesAgreeWithPlainGeometryThroughMovesResizingAndSwitching) {
    RandomStream random(5);
    std::vector<Object*> balls;  // in the order of their last enabling
    for (char name = 'A'; name <= 'z'; ++name) balls.push_back(&Ball(std::string(1, name).c_str(), "Red", {}));
    // A ball at no real position must neither be found nor upset the search for the others.
    Ball("lost", "Red", Vec2::All(std::nanf("")));

    for (int round = 0; round < 3000; ++round) {
        Object& ball = *balls[random.Index(balls.size())];
        switch (random.Range(0, 4)) {
            case 0: ball.SetPosition(random.InsideUnitCircle() * 12.f); break;
            // Small nudges, as opposed to the long jumps above, try the case where a ball hardly
            // leaves its old place.
            case 1: ball.SetPosition(ball.Position() + random.InsideUnitCircle() * 0.3f); break;
            case 2: ball.Require<CircleCollider>().SetRadius(random.Range(0.1f, 2.f)); break;
            default:
                ball.SetActive(!ball.IsActive());
                // Enabling puts a ball last in the query's order. Moving it when it is switched
                // off does no harm, since inactive balls are passed over below and it moves again
                // when it returns.
                std::erase(balls, &ball);
                balls.push_back(&ball);
        }
        // Up to three changes pile up between queries, so updates must also work when nothing asks
        // in between.
        if (round % 3 != 0) continue;

        const Vec2 center = random.InsideUnitCircle() * 10.f;
        std::string expected;
        for (const Object* other : balls) {
            const float reach = 3.f + other->Require<CircleCollider>().Radius();
            if (other->IsActive() && Distance(center, other->Position()) <= reach) expected += other->Name();
        }
        ASSERT_EQ(Found(center, 3.f, Layer("Red")), expected) << "round " << round;
    }
}

TEST_F(PhysicsTest, ABodySlidesAlongASolidWallWithoutContacts) {
    Object& wall = Object::Create("wall", {3.f, 0.f});
    wall.SetLayer("Red");
    wall.Add<BoxCollider>(Vec2{2.f, 40.f});
    Object& walker = Ball("walker", "Blue", {}, 0.5f);
    walker.Require<Collider>().trigger = false;
    walker.Add<RigidBody>().velocity = {8.f, 4.f};

    engine.StepFrames(50);

    // The wall's near face is at 3 - 1 = 2, and the walker's radius of 0.5 stops it at 1.5. Its
    // speed along the wall is kept: 4 units in one second.
    EXPECT_NEAR(walker.Position().x, 1.5f, 0.001f);
    EXPECT_NEAR(walker.Position().y, 4.f, 0.001f);
    EXPECT_EQ(wall.Position(), (Vec2{3.f, 0.f}));
    // Neither collider is a trigger, so the walker's Witness stays silent although the two touch.
    EXPECT_EQ(lines, Lines{});
}

}  // namespace
}  // namespace engine
