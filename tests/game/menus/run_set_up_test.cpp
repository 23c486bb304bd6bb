/*
 * Walks through the stages that set up a run, from the main menu over character, weapon and
 * difficulty to the start, with keys, gamepad, mouse and touch. A stage stores its choice in the
 * run's settings, and the difficulty also goes into the save, so the tests compare what is
 * selected on screen with what has been stored. Timing matters: some tests let each step settle,
 * others press or move on purpose while a stage is still changing.
 */
#include <gtest/gtest.h>

#include "engine/os/screen.hpp"
#include "engine/render/camera.hpp"
#include "game/menus/set_up/character_selection.hpp"
#include "game/menus/set_up/difficulty_selection.hpp"
#include "game/menus/set_up/weapon_selection.hpp"
#include "game/widgets/custom_button.hpp"
#include "game/widgets/set_up_button.hpp"
#include "support/menu_fixture.hpp"

namespace game {
namespace {

using support::MenuFixture;
using enum Control;

// Takes Play, the preselected character and the preselected weapon, one Enter for each, and ends
// on the difficulties with nothing chosen there yet.
void GoToDifficulties(MenuFixture& menu) {
    for (int stage = 0; stage < 3; ++stage) menu.PressAndSettle(KeyEnter);
}

TEST(RunSetUp, EveryDeviceAloneStartsTheRunThatItChose) {
    // A case fills either the buttons or the targets; the loops below run through both, and the
    // empty list does nothing.
    struct Case {
        const char* device;
        std::vector<Control> buttons;
        std::vector<const char*> targets;
        DeviceKind kind = DeviceKind::Desktop;
    };
    // The choices differ from the preselected ones, so a device that merely confirmed would fail.
    // A mouse click chooses at once, while touch needs a Confirm or Start after the tap, and a
    // second tap before it replaces the first: Orion after Phoenix, Hard after Easy.
    const Case cases[] = {
        {"keyboard", {KeyEnter, KeyD, KeySpace, KeyLeft, KeyEnter, KeyRight, KeyRight, KeyEnter}},
        {"gamepad", {PadA, PadRight, PadA, PadLeft, PadA, PadRight, PadRight, PadA}},
        {"mouse", {}, {"Play", "Orion", "Scythe", "Hard"}},
        {"touch",
         {},
         {"Play", "Phoenix", "Orion", "Confirm", "Scythe", "Confirm", "Easy", "Hard", "Start"},
         DeviceKind::Android},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.device);
        MenuFixture menu(each.kind);
        for (Control button : each.buttons) menu.PressAndSettle(button);
        for (const char* target : each.targets) menu.Choose(target);
        EXPECT_EQ(Scene::ActiveName(), "MainMenu") << "the slide and the fade take a second";
        // The last choice has settled by now, yet the scene changes a little later.
        menu.Step(0.4f);

        ASSERT_EQ(Scene::ActiveName(), "Game");
        EXPECT_EQ(menu.run().selectedCharacter->name, "Orion");
        EXPECT_EQ(menu.run().selectedWeapon->weaponType, WeaponType::SCYTHE);
        // 25 belongs to Hard; Easy sets 10 and Medium 15.
        EXPECT_EQ(menu.run().enemyHealthMultiplier, 25);
        EXPECT_EQ(PersistentDataManager::Load().difficulty, "Hard");
    }
}

TEST(RunSetUp, BackLeadsThroughEveryStageWithItsFramingAndItsChoice) {
    struct Stop {
        const char *screen, *selected;
        float size;
        Vec2 offset;
    };
    for (const bool byButton : {false, true}) {
        MenuFixture menu;
        // Choosing the weapon leads on to the difficulties, so the way back begins at the last
        // stage.
        for (const char* target : {"Play", "Phoenix", "Scythe"}) menu.Choose(target);
        const CameraRig& camera = FindObject("Camera")->Require<CameraRig>();

        // The stops in the order of going back, with the choice made on the way in and the
        // camera's size and offset for that stage.
        for (const Stop& stop :
             {Stop{"WeaponSelection", "Scythe", 9, {-6, 4}}, Stop{"CharacterSelection", "Phoenix", 6, {-3, 3}},
              Stop{"MainMenuButtons", "Play", 13, {-7.5f, 6.72f}}}) {
            byButton ? menu.Choose("Back") : menu.PressAndSettle(PadB);
            menu.Step(0.1f);
            EXPECT_TRUE(menu.Shows(stop.screen));
            EXPECT_EQ(menu.SelectedName(), stop.selected);
            EXPECT_FLOAT_EQ(camera.orthographicSize, stop.size);
            EXPECT_LT(Distance(camera.targetOffset, stop.offset), 0.001f);
        }
        // Going back must not leave a stage open behind the main menu.
        for (const char* stage : {"CharacterSelection", "WeaponSelection", "DifficultySelection"}) {
            EXPECT_FALSE(menu.Shows(stage)) << stage;
        }
    }
}

TEST(RunSetUp, AWayBackOutOfTheCharacterStageTakesNoConfirmOnTheWay) {
    MenuFixture menu;
    menu.PressAndSettle(KeyEnter);
    // Press, unlike PressAndSettle, leaves the way back unfinished, so the Enter 0.2 seconds later
    // falls in the middle of it. Taken as a confirm, it would open the weapon stage.
    menu.Press(KeyEscape);
    menu.Step(0.2f);
    menu.PressAndSettle(KeyEnter);

    EXPECT_TRUE(menu.Shows("MainMenuButtons"));
    EXPECT_FALSE(menu.Shows("CharacterSelection") || menu.Shows("WeaponSelection"));
}

TEST(RunSetUp, EveryAltarIsInViewOnASquarerOrATallScreen) {
    struct Case {
        DeviceKind device;
        int width, height;
        /// A tall view is too narrow for the hero beside the altars, within the stage's framing.
        bool heroToo;
    };
    for (const Case& one : {Case{DeviceKind::Desktop, 1024, 768, true}, Case{DeviceKind::Android, 1024, 768, true},
                            Case{DeviceKind::Desktop, 1080, 1080, true}, Case{DeviceKind::Android, 720, 1280, false}}) {
        SCOPED_TRACE(Format("{}x{}{}", one.width, one.height, one.device == DeviceKind::Android ? " touch" : ""));
        MenuFixture menu(one.device);
        // The size changes before the first stage opens, so the stages are laid out and framed for
        // this shape.
        Screen::SetSize(one.width, one.height);
        for (const char* step : {"Play", "Orion"}) menu.Choose(step);
        // Touch asks for a Confirm after the character; with a mouse the click has already led on.
        if (menu.Shows("Confirm")) menu.Choose("Confirm");
        ASSERT_TRUE(menu.Shows("WeaponSelection"));
        // Gives the camera time to reach the stage's framing, since the altars and the hero are
        // measured on screen.
        menu.Step(1.f);

        const Rect screen{{}, Screen::Size()};
        const auto inView = [&](const Rect& taken) { return screen.Contains(taken.min) && screen.Contains(taken.max); };
        const auto& stage = FindObject("WeaponSelection")->Require<WeaponSelection>();
        ASSERT_EQ(stage.weaponButtons.size(), 7u);
        std::vector<Rect> altars;
        for (const WeaponButton* button : stage.weaponButtons) {
            altars.push_back(button->Host().Require<UiRect>().ScreenRect());
            EXPECT_TRUE(inView(altars.back())) << button->Host().Name();
        }
        // Compares each pair once, as j starts behind i.
        for (std::size_t i = 0; i < altars.size(); ++i) {
            for (std::size_t j = i + 1; j < altars.size(); ++j) EXPECT_FALSE(altars[i].Overlaps(altars[j])) << i << j;
        }
        // The figure, from its boots to the tips of its antlers, and the disc it stands on.
        const Camera& camera = *Camera::Main();
        const Vec2 hero = FindObject("Camera")->Require<CameraRig>().target->Position();
        // A box four units wide, from 0.6 below the hero's position to 3 above it, turned into
        // screen coordinates through its two corners.
        const Rect figure{camera.WorldToScreen(hero + Vec2{-2.f, -0.6f}), camera.WorldToScreen(hero + Vec2{2.f, 3.f})};
        if (one.heroToo) {
            EXPECT_TRUE(inView(figure));
        }
        // Holds on the tall screen too, where the figure itself may reach out of view.
        for (const Rect& altar : altars) EXPECT_FALSE(altar.Overlaps(figure));
    }
}

TEST(RunSetUp, OnATallWindowEachStagesPanelSpansTheTopBelowTheBackButton) {
    MenuFixture menu(DeviceKind::Android);
    Screen::SetSize(720, 1280);
    const Rect screen{{}, Screen::Size()};
    // The stages must come in this order, because each is opened from the one before: the first by
    // Play, the others by Confirm.
    for (const char* stage : {"CharacterSelection", "WeaponSelection", "DifficultySelection"}) {
        menu.Choose(stage == std::string("CharacterSelection") ? "Play" : "Confirm");
        menu.Step(0.5f);
        ASSERT_TRUE(menu.Shows(stage));
        const Object& canvas = *FindObject(stage);
        const Rect panel = canvas.Child("Panel")->Require<UiRect>().ScreenRect();
        const Rect back = canvas.Child("Back")->Require<UiRect>().ScreenRect();
        SCOPED_TRACE(stage);
        EXPECT_TRUE(screen.Contains(panel.min) && screen.Contains(panel.max));
        // More than 65 % of the width, which is 468 of 720 pixels.
        EXPECT_GT(panel.Size().x, screen.Size().x * 0.65f);
        // Screen coordinates grow upwards, so a lower edge above 640 of 1280 puts the whole panel
        // in the upper half.
        EXPECT_GT(panel.min.y, screen.Size().y * 0.5f) << "in the upper half";
        EXPECT_FALSE(panel.Overlaps(back));
    }
}

TEST(RunSetUp, AStageThatOpensUnderAStillMouseKeepsItsPreselection) {
    MenuFixture menu;
    // Leaves the mouse where Play was. Whatever the new stage puts under it must not take the
    // selection, as the mouse hasn't moved since.
    menu.Choose("Play");
    EXPECT_EQ(menu.SelectedName(), "Vessamine");
    EXPECT_EQ(menu.run().selectedCharacter->name, "Vessamine");
}

TEST(RunSetUp, ACharacterChosenByKeysStaysLitWhileTheMousePassesOverIt) {
    MenuFixture menu;
    menu.PressAndSettle(KeyEnter);
    ASSERT_EQ(menu.SelectedName(), "Vessamine");
    const CharacterButton& chosen = FindObject("Vessamine")->Require<CharacterButton>();

    menu.MoveMouse(menu.PlaceOf("Vessamine"));
    menu.StepFrames();
    // Moves off to the top of the screen. Leaving the button would normally end its highlight, but
    // this one is also the chosen character.
    menu.MoveMouse(Screen::Size() * Vec2{0.5f, 0.98f});
    menu.Step(0.3f);
    EXPECT_TRUE(chosen.indicator1->IsActive());
    EXPECT_GT(chosen.image->Host().LocalScale().x, 1.f);
    EXPECT_EQ(menu.SelectedName(), "Vessamine");
}

TEST(RunSetUp, ALockedAltarCannotStartARunWithoutAWeapon) {
    MenuFixture menu;
    menu.PressAndSettle(KeyEnter);
    // Pressed without settling, so the click comes soon after the weapon stage has opened.
    menu.Press(KeyEnter);
    menu.Step(0.3f);
    menu.Click(menu.PlaceOf("Spear"));
    ASSERT_EQ(menu.SelectedName(), "Spear");
    // The locked altar can take the selection for a moment, but the run then has no weapon, and
    // the click must not lead on to the next stage.
    EXPECT_FALSE(menu.run().selectedWeapon);
    EXPECT_TRUE(menu.Shows("WeaponSelection"));

    // Shortly afterwards the selection returns to a weapon that can be chosen, and the run has one
    // again.
    menu.Step(0.3f);
    EXPECT_EQ(menu.SelectedName(), "Shuriken");
    EXPECT_EQ(menu.run().selectedWeapon->weaponType, WeaponType::SHURIKEN);
}

TEST(RunSetUp, ALockHoldsInTheVeryFrameInWhichItsAltarAppears) {
    MenuFixture menu;
    menu.Choose("Play");
    menu.MoveMouse(menu.PlaceOf("Orion"));
    // Clicks by hand instead of through Choose, so the mouse can move on at once while the stage
    // is just appearing.
    menu.Hold(MouseLeft);
    menu.Release(MouseLeft);
    // Sweeps left in 32 moves, from x = 640 to x = 20, at the height of the altars.
    for (float x = 640.f; x > 0.f; x -= 20.f) menu.MoveMouse({x, 280.f});
    menu.StepFrames();

    ASSERT_TRUE(menu.Shows("WeaponSelection"));
    ASSERT_TRUE(menu.run().selectedWeapon) << "the mouse is meant to cross the altars";
    for (const WeaponButton* button : FindObject("WeaponSelection")->Require<WeaponSelection>().weaponButtons) {
        // Reads as an implication: if an altar holds the run's weapon, it must be one that can be
        // chosen. Locked altars pass as long as their weapon wasn't taken.
        EXPECT_TRUE(button->altar->canGetChosen || button->altar->weapon != menu.run().selectedWeapon.Get());
    }
}

TEST(RunSetUp, NothingDisturbsTheStartOnceItHasBegun) {
    MenuFixture menu;
    GoToDifficulties(menu);
    // The first Enter starts the run with Easy. The second must not start it again, Escape must
    // not lead back, and Right must not change the difficulty.
    for (Control button : {KeyEnter, KeyEnter, KeyEscape, KeyRight, KeyEnter}) menu.Press(button);
    menu.MoveMouse(menu.PlaceOf("Hard"));
    menu.StepFrames();
    // Pointing at Hard after the start neither selects nor lights it.
    EXPECT_EQ(menu.SelectedName(), "Easy");
    EXPECT_FALSE(FindObject("Hard")->Require<CustomButton>().indicator1->IsActive());
    menu.Step(1.5f);

    EXPECT_EQ(Scene::ActiveName(), "Game");
    // A second start would play the sound more often.
    EXPECT_EQ(menu.TimesPlayed("GameStart"), 2) << "at the click, and again as the run begins";
    EXPECT_EQ(menu.run().enemyHealthMultiplier, 10);
}

// A known name is selected again and sets its multiplier. With an unknown one such as "Insane"
// nothing is selected, and both the save and the multiplier stay as they were.
TEST(RunSetUp, TheSavedDifficultyIsRestoredAsFarAsItIsKnown) {
    struct Case {
        const char *saved, *selected, *savedAfterwards;
        int multiplier;
    };
    for (const Case& each :
         {Case{"Medium", "Medium", "Medium", 15}, {"", "Easy", "Easy", 10}, {"Insane", "", "Insane", 99}}) {
        MenuFixture menu;
        menu.EditSave([&](PersistentData& save) { save.difficulty = each.saved; });
        // None of the difficulties sets 99, so finding it later proves that the multiplier wasn't
        // touched.
        menu.run().enemyHealthMultiplier = 99;
        GoToDifficulties(menu);

        EXPECT_EQ(menu.SelectedName(), each.selected);
        EXPECT_EQ(menu.run().enemyHealthMultiplier, each.multiplier);
        EXPECT_EQ(PersistentDataManager::Load().difficulty, each.savedAfterwards);
    }
}

TEST(RunSetUp, TheCurrentDifficultyStaysMarkedWhileTheMouseLooksAtOthers) {
    MenuFixture menu;
    GoToDifficulties(menu);
    const auto marked = [](const char* name) {
        return FindObject(name)->Require<CustomButton>().indicator1->IsActive();
    };

    menu.MoveMouse(menu.PlaceOf("Hard"));
    menu.StepFrames();
    EXPECT_TRUE(marked("Easy"));
    // Pointing at Hard is just a look: the run keeps the 10 of Easy.
    EXPECT_EQ(menu.run().enemyHealthMultiplier, 10);

    // The key moves on from Hard, where the mouse is, and not from the marked Easy, so one step
    // left arrives at Medium. Unlike the mouse, a key also moves the mark.
    menu.Press(KeyLeft);
    EXPECT_TRUE(marked("Medium"));
    EXPECT_FALSE(marked("Easy") || marked("Hard"));
}

}  // namespace
}  // namespace game
