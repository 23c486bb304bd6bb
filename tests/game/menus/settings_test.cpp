/*
 * Drives the menus with simulated keys, mouse, pad and touch, then checks where a setting takes
 * effect: the save on disk, the sounds and objects in the scene, and the time scale. The settings
 * tests go through the main menu or pause a running Arena, and some change the save behind the
 * menu's back to catch stale copies being written over it. The touch tests at the end play the
 * same Arena with numbered fingers.
 */
#include "game/menus/settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_source.hpp"
#include "support/menu_fixture.hpp"

namespace game {
namespace {

using support::MenuFixture;
using enum Control;

TEST(Settings, StoresWhatWasChangedAndLeavesTheRestAsItIsOnDisk) {
    MenuFixture menu;
    menu.Choose("Settings");
    // The difficulty changes on disk after the page has opened, so a page that stored its own
    // earlier copy of the whole save would undo it and fail the last comparison.
    menu.EditSave([](PersistentData& save) { save.difficulty = "Hard"; });
    PersistentData expected = PersistentDataManager::Load();

    // Right lifts the music by one step of 0.05 from 0.2 to 0.25, down and twice left take the
    // effects from 0.5 to 0.4, and down and enter switch the adaptive dash on.
    for (Control key : {KeyRight, KeyDown, KeyLeft, KeyLeft, KeyDown, KeyEnter, KeyEscape}) menu.Press(key);
    const PersistentData saved = PersistentDataManager::Load();
    EXPECT_FLOAT_EQ(saved.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(saved.soundEffectVolume, 0.4f);
    // The volumes were compared with a float tolerance above, so they are copied over here and the
    // exact comparison is left to judge the other fields.
    expected.musicVolume = saved.musicVolume;
    expected.soundEffectVolume = saved.soundEffectVolume;
    expected.adaptiveDash = true;
    EXPECT_EQ(saved, expected);
}

TEST(Settings, TheEffectVolumeAppliesAtOnce) {
    MenuFixture menu;
    menu.Choose("Settings");
    menu.Press(KeyDown);
    menu.Step(1.f);
    const float atHalf = menu.played.back().volume;

    // Comparing two plays as a ratio keeps the clip's own loudness out of the test: going from 0.5
    // to 1 must double the volume.
    FindObject("EffectVolume")->Require<Slider>().SetValue(1.f);
    menu.Press(KeyDown);
    EXPECT_FLOAT_EQ(menu.played.back().volume, 2.f * atHalf);
}

TEST(Settings, ASliderIsHeardAtEveryStepButSavedOnlyWhenItIsLetGo) {
    // The mouse drags to the end of the track, while the held key gets there by repeating during
    // the three seconds. The save must stay at 0.2 until either is released.
    for (const Control held : {MouseLeft, KeyRight}) {
        MenuFixture menu;
        menu.Choose("Settings");
        const Rect track = FindObject("MusicVolume")->Require<Slider>().track->ScreenRect();
        menu.MoveMouse(track.Center());
        menu.Hold(held);
        menu.MoveMouse(track.max);
        menu.Step(3.f);
        EXPECT_EQ(FindObject("AudioManager")->Require<AudioSource>().Volume(), 1.f);
        EXPECT_EQ(PersistentDataManager::Load().musicVolume, 0.2f);

        menu.Release(held);
        menu.StepFrames();
        EXPECT_EQ(PersistentDataManager::Load().musicVolume, 1.f);
    }
}

TEST(Settings, OpeningNeverSavesAndALaterPauseNeverWritesAStaleSwitchBack) {
    support::Arena arena({.tutorialCards = true});
    arena.Press(PadStart);
    arena.Press(PadB);

    arena.EditSave([](PersistentData& save) { save.showTutorial = false; });
    // Backdating the file by an hour makes a write show even on a coarse file clock, and reading
    // the time back allows for a file system that rounds it.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(PersistentDataManager::Path(), longAgo);
    const auto written = std::filesystem::last_write_time(PersistentDataManager::Path());
    arena.Press(PadStart);
    ASSERT_TRUE(MenuFixture::Shows("PauseMenu"));
    EXPECT_EQ(std::filesystem::last_write_time(PersistentDataManager::Path()), written);

    arena.Press(PadB);
    EXPECT_FALSE(PersistentDataManager::Load().showTutorial);
}

TEST(Settings, ThePauseMenuStartsOnResumeAndPauseIsNoToggle) {
    support::Arena arena;
    arena.Press(KeyEscape);
    arena.Step(0.3f);
    EXPECT_EQ(MenuFixture::SelectedName(), "Resume");

    for (const Control pause : {KeyEscape, PadStart}) arena.Press(pause);
    EXPECT_TRUE(MenuFixture::Shows("PauseMenu"));
    EXPECT_EQ(Time::Scale(), 0.f);

    arena.Press(PadB);
    EXPECT_FALSE(MenuFixture::Shows("PauseMenu"));
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST(Settings, TheMouseAloneOpensThePauseMenuAndLeavesIt) {
    support::Arena arena;
    arena.Press(MouseRight);
    arena.Step(0.5f);
    arena.Click(MenuFixture::PlaceOf("Resume"));
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_EQ(arena.Player().Position(), Vec2{}) << "neither click is a dash";
}

TEST(TouchControls, ADesktopShowsThemOnlyWhileItsScreenIsWhatThePlayerUses) {
    support::Arena desktop;
    EXPECT_FALSE(MenuFixture::Shows("TouchControls"));

    desktop.Tap({600, 300});
    // The button's place is looked up after the first tap, because that tap is what brings the
    // touch controls up.
    desktop.Tap(MenuFixture::PlaceOf("PauseButton"));
    EXPECT_TRUE(MenuFixture::Shows("PauseMenu"));

    desktop.Press(PadB);
    EXPECT_FALSE(MenuFixture::Shows("PauseMenu"));
    EXPECT_FALSE(MenuFixture::Shows("TouchControls"));
}

TEST(TouchControls, ThumbsMoveDashAndPauseOnAPhone) {
    support::Arena arena({.app = {.device = DeviceKind::Android}});
    arena.Touch(PointerPhase::Down, {200, 200}, 0);
    arena.Touch(PointerPhase::Move, {300, 200}, 0);
    arena.Step(0.3f);
    // The first finger moves sideways only, so the height checked below has to come from this
    // second finger's upward flick.
    arena.Touch(PointerPhase::Down, {900, 200}, 1);
    arena.Touch(PointerPhase::Move, {900, 300}, 1);
    arena.StepFrames(2);
    arena.Touch(PointerPhase::Up, {900, 300}, 1);
    arena.StepFrames(2);
    EXPECT_GT(arena.Player().Position().x, 2.f);
    EXPECT_GT(arena.Player().Position().y, 2.f);

    arena.Touch(PointerPhase::Down, MenuFixture::PlaceOf("PauseButton"), 1);
    arena.Step(0.6f);
    arena.Touch(PointerPhase::Up, {}, 1);
    arena.Touch(PointerPhase::Up, {}, 0);
    const Vec2 pausedAt = arena.Player().Position();
    arena.Tap(MenuFixture::PlaceOf("Resume"));
    arena.Step(0.5f);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_LT(Distance(arena.Player().Position(), pausedAt), 0.2f) << "the stick was let go under the menu";
}

}  // namespace
}  // namespace game
