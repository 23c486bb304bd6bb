/*
 * Plays tweens and an animator on one object and compares its position, scale and state after a
 * known number of frames. A tween is built first and set going by Play, whose argument is its
 * owner: when that object goes, the tween ends, even if it moves another object.
 */
#include "engine/scene/animator.hpp"
#include "engine/scene/probe.hpp"
#include "engine/scene/tween.hpp"

namespace engine {
namespace {

class Motion : public SceneTest {
protected:
    float X() const { return object.LocalPosition().x; }

    Object& object = Object::Create("mover");
};

TEST_F(Motion, ASequenceStartsEachPartWhereTheLastEnded) {
    TweenLocalPosition(object, {4.f, 0.f}, 0.2f)
        .Then(Tween::Pause(0.2f))
        .Then(TweenLocalPosition(object, {2.f, 0.f}, 0.2f))
        .Play(object);
    // In steps of 0.1 s: from 0 to 4 in two frames, two frames of pause, then from 4 down to 2,
    // where it stays.
    for (const float expected : {2.f, 4.f, 4.f, 4.f, 3.f, 2.f, 2.f}) {
        Frames(1, 0.1f);
        EXPECT_NEAR(X(), expected, 1e-4f);
    }
}

TEST_F(Motion, ARealTimeYoyoRunsInAPauseAndEndsWithItsOwner) {
    Object& owner = Object::Create("owner");
    TweenLocalPosition(object, {1.f, 0.f}, 0.2f).InRealTime().Repeating(Tween::Repeat::Yoyo).Play(owner);
    // This one counts game time, so the scale of 0 holds it and the object keeps its size.
    TweenScale(object, {}, 0.2f).Play(object);
    Time::SetScale(0.f);
    for (const float expected : {0.5f, 1.f, 0.5f, 0.f, 0.5f}) {
        Frames(1, 0.1f);
        EXPECT_NEAR(X(), expected, 1e-4f);
    }
    DestroyImmediate(owner);
    Frames(1, 0.1f);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    EXPECT_EQ(object.LocalScale(), Vec2::All(1.f));
}

TEST_F(Motion, OutBackOvershootsAndLandsExactly) {
    TweenLocalPosition(object, {1.f, 0.f}, 1.f).WithEase(Ease::OutBack).Play(object);
    // 29 frames of 0.02 s reach 0.58 s, about where the curve peaks a tenth beyond the target.
    Frames(29);
    EXPECT_NEAR(X(), 1.1f, 0.001f);
    Frames(30);
    EXPECT_EQ(X(), 1.f);
}

TEST_F(Motion, ATriggerPlaysAnAnimationOnceAndABoolLoopsIt) {
    int ends = 0;
    auto& animator = object.Add<Animator>();
    animator.AddAnimation({.name = "rest"});
    animator.AddAnimation({.name = "stab", .events = {{1.f, [&] { ++ends; }}}});
    animator.AddAnimation({.name = "swing", .loops = true, .events = {{1.f, [&] { ++ends; }}}});
    animator.AddTransition({.to = "stab", .parameter = "stabs"});
    animator.AddTransition({.from = "stab", .to = "rest"});
    animator.AddTransition({.to = "swing", .parameter = "swings"});
    animator.speed = 2.f;

    animator.SetTrigger("stabs");
    Frames(100);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(animator.CurrentAnimation(), Symbol("rest"));

    animator.SetBool("swings", true);
    // 105 frames at speed 2 make 4.2 s of animation, which adds four ends to the one from the
    // stab.
    Frames(105);
    EXPECT_EQ(ends, 5);
}

}  // namespace
}  // namespace engine
