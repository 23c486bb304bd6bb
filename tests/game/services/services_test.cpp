/*
 * Tests the services that gameplay relies on: capped object pools, sound effects and music, the
 * bounds of the arena, and the objects and camera view that depend on the device. The pool tests
 * share a fixture with one pool of a small counting component, while the others build an engine,
 * game or arena of their own. Pools and the audio manager are reached through a static instance,
 * so each test first needs a fixture or scene that creates one.
 */
#include <gmock/gmock.h>

#include "engine/os/screen.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/camera_limiter.hpp"
#include "game/services/capped_pool.hpp"
#include "game/services/map_manager.hpp"
#include "game/services/platform_checker.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

struct Spark : Component {
    void EnableStep() override { ++enablings; }

    // Nothing resets this count, so the test that expects zero has to run before those that take
    // sparks.
    static inline int enablings = 0;
};

class Pools : public testing::Test, public support::EngineFixture {
protected:
    using Sparks = CappedPool<Spark>;

    // Three sparks are made in advance. The first three takes therefore add no object to the loop,
    // and the fourth adds one.
    Sparks& pool = Object::Create("Pool").Add<Sparks>(Template("Spark", [](Object& self) { self.Add<Spark>(); }), 3);
};

TEST_F(Pools, FillSilentlyAndGrowOnDemand) {
    EXPECT_EQ(Spark::enablings, 0);
    const std::size_t filled = Loop::ObjectCount();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Sparks::Take().Host().IsActive());
    EXPECT_EQ(Loop::ObjectCount(), filled);
    Sparks::Take();
    EXPECT_EQ(Loop::ObjectCount(), filled + 1);
}

TEST_F(Pools, ReportTheirLimitAndCopeWithDestroyedObjects) {
    StepFrames();
    std::vector<Spark*> out;
    while (!pool.LimitReached()) out.push_back(&Sparks::Take());
    EXPECT_EQ(out.size(), 30u);

    // One spark is destroyed before its return, one is returned twice, and one is destroyed while
    // it lies in the pool. The repeated return does not count, so 30 - 3 = 27 remain out.
    DestroyImmediate(out[0]->Host());
    Sparks::Return(*out[0]);
    Sparks::Return(*out[1]);
    Sparks::Return(*out[1]);
    Sparks::Return(*out[2]);
    DestroyImmediate(out[2]->Host());
    EXPECT_EQ(pool.instances, 27);
    // The next take skips the destroyed spark and hands out out[1]. The take after that must not
    // hand it out again, which a doubly stored return would cause.
    EXPECT_EQ(&Sparks::Take(), out[1]);
    EXPECT_NE(&Sparks::Take(), out[1]);
}

TEST_F(Pools, ASecondOfOneKindRemovesItself) {
    // Pools are told apart by component type, so a different template and size do not make this
    // one distinct.
    Scene::Extend([](Scene& scene) { scene.Add("Second").Add<Sparks>(Template("Spark", [](Object&) {}), 5); });
    StepFrames();
    EXPECT_EQ(FindObject("Second"), nullptr);
    EXPECT_EQ(Sparks::Instance, &pool);
}

TEST_F(Pools, DiscardWhatExceedsTheirRoom) {
    std::vector<Ref<Spark>> out;
    // Taking goes far beyond the 30 at which the limit is reported, so the limit is something
    // callers ask about, not something Take enforces. The 2003rd spark returned still finds room
    // and the 2004th is destroyed.
    for (int i = 0; i < 2004; ++i) out.emplace_back(Sparks::Take());
    for (Spark* spark : out) Sparks::Return(*spark);
    StepFrames();
    EXPECT_TRUE(out[2002]);
    EXPECT_FALSE(out[2003]);
}

TEST(Audio, CopiesOfASoundAreDampedCappedAndUncountedInRealTime) {
    support::Arena arena({.weapon = std::nullopt});
    AudioManager& audio = *AudioManager::Instance;
    // The 7 acts like a 1, since the first copy below plays at its row's own 0.6.
    audio.UpdateVolume(0.f, 7.f);
    audio.soundEffects = {{Resources::Load<AudioClip>("Audio/Effects/Dash"), Sound::Gong, 0.6f}};
    arena.played.clear();
    // With game time stopped, the count of running copies can only go down in real time.
    Time::SetScale(0.f);

    for (int i = 0; i < 4; ++i) audio.Play(Sound::Gong);
    audio.PlayWithoutDamping(Sound::Gong);
    // Just past the clip's length the earlier copies no longer count, so the next one is not
    // damped.
    arena.Step(audio.soundEffects[0].clip->Length() + 0.04f);
    audio.Play(Sound::Gong, 0.2f);

    std::vector<float> volumes;
    for (const auto& clip : arena.played) volumes.push_back(clip.volume);
    // Copies play at 0.6 / 1, 0.6 / 2 and 0.6 / 3, and the fourth is dropped. The undamped one
    // ignores the count, and the last is 0.6 * 0.2 = 0.12.
    EXPECT_THAT(volumes, ElementsAre(FloatEq(0.6f), FloatEq(0.3f), FloatEq(0.2f), FloatEq(0.6f), FloatEq(0.12f)));
}

TEST(Audio, RowsOfOneSoundShareItsThreeCopies) {
    support::Arena arena({.weapon = std::nullopt});
    AudioManager& audio = *AudioManager::Instance;
    audio.UpdateVolume(0.f, 1.f);
    const Ref<const AudioClip> clip = Resources::Load<AudioClip>("Audio/Effects/Dash");
    audio.soundEffects = {{clip, Sound::Gong, 0.6f}, {clip, Sound::Heal, 1.f}, {clip, Sound::Gong, 0.8f}};
    arena.played.clear();

    for (int i = 0; i < 3; ++i) audio.Play(Sound::Gong);
    audio.Play(Sound::OnHit);

    std::vector<float> volumes;
    for (const auto& played : arena.played) volumes.push_back(played.volume);
    // Each row's volume is divided by the number of the copy across both Gong rows: 0.6 / 1, 0.8 /
    // 2, 0.6 / 3. OnHit has no row and plays nothing.
    EXPECT_THAT(volumes, ElementsAre(FloatEq(0.6f), FloatEq(0.4f), FloatEq(0.2f)));
}

TEST(Audio, MusicOpensWithTheMenuPieceOutlivesScenesAndObeysItsKeys) {
    support::GameFixture game;
    game.Enter("MainMenu");
    const AudioSource& music = AudioManager::Instance->Host().Require<AudioSource>();
    EXPECT_EQ(music.Clip()->name, "Kelvaro25");

    game.Step(1.f);
    game.Press(Control::KeyF7);
    game.Enter("MainMenu");
    game.Step(1.f);
    EXPECT_TRUE(music.IsPaused());
    // Paused after one second, the position must stay there through a change of scene and a
    // further second.
    EXPECT_NEAR(music.Position(), 1.f, 0.1f);

    game.Press(Control::KeyF5);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(music.Position(), 0.1f);

    AudioManager::Instance->StopMusic();
    game.StepFrames();
    EXPECT_TRUE(music.IsPlaying());
}

TEST(Audio, MissingMusicIsMentionedOnce) {
    support::EngineFixture engine;
    // Removes the clips before the manager is created, so that it finds no music.
    Resources::Clear();
    InputAction unused("Unused", {});
    Scene::Extend([&](Scene& scene) {
        auto& audio = scene.Add("AudioManager").Add<AudioManager>();
        audio.nextSong = audio.restartSong = audio.pauseUnpauseSong = unused;
    });
    engine.Step(1.f);
    EXPECT_THAT(engine.warnings, ElementsAre("No music clips found in Resources/audio/music!"));
    // The manager outlives scenes, so it is removed by hand.
    DestroyImmediate(AudioManager::Instance->Host());
}

TEST(ArenaBounds, CountTheLimitAsOutsideAndLetTheLowerOneWin) {
    EXPECT_TRUE(MapManager::OutOfBounds({30.f, 0.f}, 0.f, 0.f));
    EXPECT_FALSE(MapManager::OutOfBounds({29.9f, 0.f}, 0.f, 0.f));
    // The offset of 2 moves the lower limit from -30 to -28, and the limit itself counts as
    // outside.
    EXPECT_TRUE(MapManager::OutOfBounds({0.f, -28.f}, 2.f, 0.f));
    EXPECT_EQ(MapManager::BoundValueWithOffset(29.f, 0.f, 2.f), 28.f);
    // Offsets of 40 cross the limits: the lower becomes 10 and the upper -10. The lower one wins.
    EXPECT_EQ(MapManager::BoundValueWithOffset(0.f, 40.f, 40.f), 10.f);
}

TEST(Devices, PhonesSwitchObjectsAndGetASmallerView) {
    for (const bool mobile : {false, true}) {
        support::GameFixture game(
            {.width = 1920, .height = 1080, .device = mobile ? DeviceKind::IOS : DeviceKind::MacOS});
        // A new save has performance mode on; switched off, only the device can remove the costly
        // object.
        game.EditSave([](PersistentData& save) { save.performanceMode = false; });
        Ref<CameraRig> rig;
        Scene::Extend([&](Scene& scene) {
            scene.Add("Desktop").Add<DesktopOnly>();
            scene.Add("Mobile").Add<MobileOnly>();
            scene.Add("Costly").Add<NoPerformanceModeOnly>().alwaysDisableOnMobile = true;
            scene.Add("Limiter").Add<CameraLimiter>().cam = rig = scene.Add("Camera").Add<CameraRig>(20.f);
        });
        game.StepFrames();

        EXPECT_EQ(FindObject("Mobile") != nullptr, mobile);
        EXPECT_EQ(FindObject("Desktop") == nullptr, mobile);
        EXPECT_EQ(FindObject("Costly") == nullptr, mobile);
        EXPECT_FLOAT_EQ(rig->orthographicSize, mobile ? 12.875f : 15.875f);
    }
}

}  // namespace
}  // namespace game
