/*
 * Builds small object trees, changes or destroys them, often from inside their own callbacks, and
 * compares the diary with the expected order of creation, waking, preparation and removal. A scene
 * load or a destruction may wait for a later point of the frame, so many tests run a frame before
 * they look. A Ref tells whether its object still exists, which a plain reference cannot.
 */
#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/probe.hpp"
#include "engine/scene/tween.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Objects = SceneTest;

TEST_F(Objects, ASceneIsFindableBeforeItsFirstCallbackAndWakesInOrder) {
    bool foundLater = false;
    Scene::Register("Meadow", [&](Scene& scene) {
        Object& first = scene.Add("a");
        // "b" is added after this probe, so it is found only if callbacks wait until the whole
        // scene is built.
        first.Add<Probe>(diary).on["create"] = [&] { foundLater = FindObject("b") != nullptr; };
        scene.Add("b").Add<Probe>(diary);
        first.AddChild("child").Add<Probe>(diary);
    });
    Scene::Load("Meadow");
    // Load only asks for the scene; it is built during the next frame.
    EXPECT_FALSE(FindObject("a"));
    Frames(1);

    EXPECT_TRUE(foundLater);
    EXPECT_THAT(diary, ElementsAre("a create", "a enable", "child create", "child enable", "b create", "b enable",
                                   "a prepare", "child prepare", "b prepare"));
}

TEST_F(Objects, AnInactiveObjectWaitsAndIsPreparedOnlyIfItStaysOn) {
    Object& object = InstantiateInactive(Template("a", [&](Object& self) { self.Add<Probe>(diary); }), {});
    Frames(1);
    EXPECT_THAT(diary, ElementsAre());

    object.SetActive(true);
    // Switching on twice must not enable twice, and the switch-off before the next frame cancels
    // the preparation.
    object.SetActive(true);
    object.SetActive(false);
    Frames(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable", "a disable"));

    object.SetActive(true);
    Frames(1);
    EXPECT_THAT(diary, ElementsAre("a enable", "a prepare", "a physics", "a frame", "a late"));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
    Probe& probe = AddProbe("a");
    const Ref<Probe> ref = probe;
    // Both callbacks ask to destroy the same object, which still gets its frame and late steps and
    // is removed once.
    probe.on["physics"] = probe.on["frame"] = [&] { Destroy(probe.Host()); };
    TakeDiary();
    Frames(2);

    EXPECT_THAT(diary, ElementsAre("a prepare", "a physics", "a frame", "a late", "a disable", "a removed"));
    // A new object may take the place of the old one, and the old Ref must not come to life with
    // it.
    AddProbe("reuses the slot");
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Host(), std::logic_error);
}

TEST_F(Objects, ImmediateDestructionIsSafeFromEveryCallback) {
    for (const char* callback : {"create", "enable", "prepare", "physics", "frame", "late", "disable", "removed"}) {
        diary.clear();
        const Ref<Object> parent = Instantiate(Template("parent", [&](Object& self) {
            self.AddChild("a").Add<Probe>(diary).on[callback] = [&self] { DestroyImmediate(self); };
        }));
        Frames(1);
        // "disable" and "removed" do not come while the parent lives on, so for these two the
        // destruction starts here and the callback destroys the parent from within it.
        if (parent) DestroyImmediate(parent->Child("a"));
        Frames(1);

        EXPECT_FALSE(parent) << callback;
        EXPECT_EQ(Count("a removed"), 1) << callback;
        // A probe destroyed in its create step may never be enabled, so the two counts are
        // compared with each other and not with 1.
        EXPECT_EQ(Count("a enable"), Count("a disable")) << callback;
        EXPECT_EQ(Loop::ObjectCount(), 0u) << callback;
    }
}

TEST_F(Objects, DestroyedWhileBeingSwitchedOffTheyAreStillDisabledFirst) {
    Object& parent = Object::Create("parent");
    Probe& first = parent.AddChild("a").Add<Probe>(diary);
    Object& second = parent.AddChild("b").Add<Probe>(diary).Host();
    // The parent is still passing its switch-off down when this destroys "b".
    first.on["disable"] = [&] { DestroyImmediate(second); };
    TakeDiary();
    parent.SetActive(false);

    EXPECT_THAT(diary, ElementsAre("a disable", "b disable", "b removed"));
}

TEST_F(Objects, WhatJoinsADestroyedParentGoesWithIt) {
    Object& parent = Object::Create("parent");
    const Ref<Object> adopted = AddProbe("adopted").Host();
    DestroyImmediate(parent);
    // The destroyed parent is still used here, so its memory has to outlast the call above.
    const Ref<Object> born = parent.AddChild("born");
    adopted->SetParent(&parent);
    Frames(1);

    EXPECT_FALSE(born || adopted);
    EXPECT_EQ(Count("adopted removed"), 1);
}

TEST_F(Objects, NoneCanGoBelowItself) {
    Object& parent = Object::Create("parent");
    EXPECT_THROW(parent.SetParent(&parent.AddChild("child")), std::logic_error);
}

TEST_F(Objects, ABuilderThatThrowsLeavesNothingHalfBuilt) {
    const Template broken("a", [](Object&) { throw std::runtime_error("oh"); });
    EXPECT_THROW(Instantiate(broken), std::runtime_error);
    EXPECT_THROW(Scene::Extend([&](Scene& scene) { scene.Add(broken); }), std::runtime_error);
    EXPECT_EQ(Loop::ObjectCount(), 0u);

    // The second attempt shows that a failed build is not kept as a finished prototype.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(broken.Prototype(), std::runtime_error);
}

TEST_F(Objects, ADelayedDestructionCountsGameTime) {
    const Ref<Object> object = Object::Create("a");
    Destroy(*object, 0.1f);
    // 0.1 s is five frames of 0.02 s: four pass here, the ten paused ones count for nothing, and
    // the fifth comes after the pause.
    Frames(4);
    Time::SetScale(0.f);
    Frames(10);
    EXPECT_TRUE(object);
    Time::SetScale(1.f);
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(Objects, NamesAndTagsFindActiveObjectsWhilePathsFindAll) {
    Object& hero = Object::Create("Hero");
    Object& hand = hero.AddChild("Arm").AddChild("Hand");
    hand.SetTag("Grip");
    EXPECT_EQ(FindWithTag("Grip"), &hand);

    hand.Parent()->SetActive(false);
    EXPECT_FALSE(FindWithTag("Grip"));
    EXPECT_FALSE(FindObject("Hand"));
    EXPECT_EQ(hero.Find("Arm/Hand"), &hand);
    EXPECT_EQ(hand.Find("/Hero/Arm"), hand.Parent());
    // A path names each level on the way down, so "Hand" alone, a grandchild, is not found.
    EXPECT_FALSE(hero.Find("Hand"));
}

TEST_F(Objects, TheOldSceneEndsBeforeTheNewOneAndSurvivorsStay) {
    AddProbe("old");
    AddProbe("survivor").Host().SurviveSceneLoads();
    Scene::Register("Next", [&](Scene& scene) { scene.Add("new").Add<Probe>(diary); });
    Frames(1);
    TakeDiary();
    Scene::Load("Next");
    // Swaps the scenes without running a frame, so no physics or frame entries get into the diary.
    loop.LoadPendingScene();

    EXPECT_THAT(diary, ElementsAre("old disable", "old removed", "new create", "new enable", "new prepare"));
    EXPECT_TRUE(FindObject("survivor"));
}

TEST_F(Objects, APrototypeCanBeReadButNeverWakes) {
    const Template source("a", [&](Object& self) { self.AddChild("part").Add<Probe>(diary); });
    EXPECT_TRUE(source.Prototype().GetInChildren<Probe>());
    Frames(1);
    EXPECT_THAT(diary, ElementsAre());
    EXPECT_FALSE(Object::Create("seeker").Find("/a"));
}

TEST_F(Objects, ChildrenFollowAMirroredTurnedParent) {
    Object& parent = Object::Create("parent", {10.f, 0.f});
    Object& child = parent.AddChild("child", {1.f, 0.f});
    EXPECT_EQ(child.Position(), (Vec2{11.f, 0.f}));
    parent.SetLocalScale({-2.f, 2.f});
    parent.SetLocalRotation(90.f);
    // (1, 0) scaled by (-2, 2) is (-2, 0), turned by 90 degrees is (0, -2), and moved by the
    // parent's (10, 0) is (10, -2).
    EXPECT_LT(Distance(child.Position(), {10.f, -2.f}), 1e-5f);

    child.SetPosition({3.f, 4.f});
    child.SetRotation(30.f);
    EXPECT_FLOAT_EQ(child.Rotation(), 30.f);
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.Position(), {3.f, 4.f}), 1e-5f);
}

TEST_F(Objects, AnExceptionIsLoggedWithTheNameAndTheFrameGoesOn) {
    Diary logged;
    const Log::Sink before = Log::Redirect([&](Log::Level, std::string_view message) { logged.emplace_back(message); });
    const auto fail = [](auto&&...) { throw std::runtime_error("oh"); };
    AddProbe("a").on["frame"] = fail;
    AddProbe("b");

    Object& tweened = Object::Create("tweened");
    Tween::To(tweened, &Object::LocalRotation, fail, 90.f, 1.f).Play(tweened);
    Event<> event;
    event.Subscribe(AddProbe("listener"), fail);
    event.Raise();
    Frames(1);
    // The sink writes to a local, so the former one must be back before the test ends.
    Log::Redirect(before);

    // Raise calls its listener at once, before the frame; within the frame, the component's step
    // comes before the tween.
    EXPECT_THAT(logged, ElementsAre("listener: oh", "a: oh", "tweened: oh"));
    EXPECT_EQ(Count("b frame"), 1);
}

}  // namespace
}  // namespace engine
