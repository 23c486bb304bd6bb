// An impatient player's keys and clicks, put on SDL's queue at a person's pace, as they come in a real window.

#include <gtest/gtest.h>

#include "engine/os/platform.hpp"
#include "engine/os/screen.hpp"
#include "game/menus/main_menu/start_screen_key_press.hpp"
#include "game/menus/panels/stats_field.hpp"
#include "game/player/character_health.hpp"
#include "support/menu_fixture.hpp"
#include "support/run_menu.hpp"
#include "support/sdl_queue.hpp"

namespace game {
namespace {

using support::GameFixture;
using support::MenuFixture;
using support::RunMenu;
using support::SdlQueue;

/// WASD in turn, each down for 0.09 s with a short gap, for about so long.
void MashSteering(SdlQueue& sdl, float seconds) {
    constexpr SDL_Scancode keys[] = {SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D};
    // Whole presses of 0.12 s are sent, so the time is rounded up: 0.5 s gives five presses (W, A,
    // S, D, W) and lasts 0.6 s.
    for (int i = 0; i * 0.12f < seconds; ++i) {
        sdl.Key(keys[i % 4], true);
        sdl.Step(0.09f);
        sdl.Key(keys[i % 4], false);
        sdl.Step(0.03f);
    }
}

// The damage is meant to be far beyond any health, so one hit ends the run through the normal path
// of an enemy's attack.
void KillHero(RunMenu& game) {
    game.Player().Require<Health>().TakeDamage(100000, StatisticIdentifierCollection::Enemy, 1.f);
}

TEST(HastyInput, ADoubleClickOnTheTitleOnlyOpensTheMenu) {
    MenuFixture menu;
    // The place is read now, because Quit is out of view once the title is up.
    const Vec2 quit = MenuFixture::PlaceOf("Quit");
    StartScreenKeyPress::showStartMessage = true;
    menu.Enter("MainMenu");
    menu.Step(1.f);
    ASSERT_FALSE(menu.Shows("Quit"));

    SdlQueue sdl(menu);
    // Both clicks land where Quit will appear, 0.07 s apart: the first opens the menu and the
    // second arrives while it is still coming in.
    sdl.Click(quit);
    sdl.Step(0.07f);
    sdl.Click(quit);
    sdl.Step(1.f);
    EXPECT_FALSE(Platform::QuitRequested());
    EXPECT_EQ(MenuFixture::SelectedName(), "Play");

    // The same click at the same place now quits, so the earlier ones were ignored and did not
    // simply miss.
    sdl.Click(quit);
    sdl.Step(0.05f);
    EXPECT_TRUE(Platform::QuitRequested()) << "once it is in full view, Quit quits";
}

TEST(HastyInput, KeysMashedIntoTheWavesPauseLeaveItsChoiceWhereItWas) {
    // Without points the choice opens on Next, with one point on the first card. Enter shows which
    // of them is still selected after the mashing.
    for (const int itemPoints : {0, 1}) {
        SCOPED_TRACE(itemPoints);
        RunMenu game;
        SdlQueue sdl(game);
        // The mashing starts before the pause, so the steering keys are already in use when the
        // menu opens.
        MashSteering(sdl, 0.5f);
        game.run().itemPoints = itemPoints;
        GameManager::Instance->WavePause();
        MashSteering(sdl, 1.5f);
        sdl.Tap(SDL_SCANCODE_RETURN);
        sdl.Step(0.3f);

        if (itemPoints == 0) {
            EXPECT_EQ(Time::Scale(), 1.f) << "Next went on";
        } else {
            EXPECT_EQ(game.run().collectedItems.size(), 1u) << "the first card was taken";
        }
    }
}

TEST(HastyInput, KeysMashedThroughARunsEndReachOnlyWhatEnterChooses) {
    RunMenu game;
    // With consent given and the title switched off, the main menu comes up directly with Play
    // selected.
    GameFixture::EditSave([](PersistentData& save) { save.dataAnalysisPermissionGranted = true; });
    StartScreenKeyPress::showStartMessage = false;
    SdlQueue sdl(game);
    MashSteering(sdl, 0.5f);
    KillHero(game);
    MashSteering(sdl, 1.f);
    // Enter falls between two rounds of mashing: it must press the end panel's button, while the
    // steering keys move the selection neither there nor in the main menu that follows.
    sdl.Tap(SDL_SCANCODE_RETURN);
    MashSteering(sdl, 1.5f);
    ASSERT_EQ(Scene::ActiveName(), "MainMenu");
    ASSERT_EQ(MenuFixture::SelectedName(), "Play");

    sdl.Tap(SDL_SCANCODE_RETURN);
    sdl.Step(1.f);
    EXPECT_FALSE(Platform::QuitRequested());
    EXPECT_TRUE(MenuFixture::Shows("CharacterSelection")) << "Play was chosen";
}

TEST(HastyInput, TheClicksThatDashedLeaveTheEndPanelUntilTheyHaveRested) {
    RunMenu game;
    SdlQueue sdl(game);
    sdl.MoveMouse({300, 300});
    // The mouse button goes down during the fight and comes up over the panel's button. Such a
    // release must not count as a click.
    sdl.Button(true);
    sdl.Step(0.05f);
    game.run().gameWon = true;
    GameManager::Instance->EndGame();
    sdl.Step(0.05f);
    const Vec2 button = MenuFixture::PlaceOf("MainMenuButton");
    sdl.MoveMouse(button);
    sdl.Button(false);

    // Each click comes 0.2 s after the one before, too soon to count as rested, so the panel must
    // still be there after all five.
    for (int dash = 0; dash < 5; ++dash) {
        sdl.Step(0.2f);
        sdl.Click(button);
    }
    sdl.Step(0.2f);
    EXPECT_EQ(Scene::ActiveName(), "Game");
    EXPECT_TRUE(MenuFixture::Shows("MainMenuButton"));

    // Together with the 0.2 s above this makes half a second without a click, which is enough.
    sdl.Step(0.3f);
    sdl.Click(button);
    sdl.Step(0.1f);
    EXPECT_EQ(Scene::ActiveName(), "MainMenu") << "a click after a rest is meant";
}

TEST(HastyInput, QuickPressesOntoTheDifficultyStageKeepTheRememberedOne) {
    // The first tap confirms the weapon and the rest fall onto the difficulty stage. An even and a
    // larger number are tried, since further taps could change or confirm the difficulty.
    for (const int presses : {2, 4}) {
        SCOPED_TRACE(presses);
        MenuFixture menu;
        GameFixture::EditSave([](PersistentData& save) { save.difficulty = "Hard"; });
        menu.PressAndSettle(Control::KeyEnter);
        menu.PressAndSettle(Control::KeyEnter);
        ASSERT_TRUE(MenuFixture::Shows("WeaponSelection"));

        SdlQueue sdl(menu);
        for (int press = 0; press < presses; ++press) {
            sdl.Tap(SDL_SCANCODE_SPACE);
            sdl.Step(0.02f);
        }
        sdl.Step(1.f);
        EXPECT_EQ(PersistentDataManager::Load().difficulty, "Hard");
        // After a second of rest the same key does start the game, and 25 is the multiplier that
        // belongs to Hard.
        sdl.Tap(SDL_SCANCODE_SPACE);
        EXPECT_TRUE(menu.StepUntil([] { return Scene::ActiveName() == "Game"; }));
        EXPECT_EQ(menu.run().enemyHealthMultiplier, 25);
    }
}

TEST(HastyInput, AWindowRestoredUnderAStillMouseLeavesTheSelection) {
    RunMenu game;
    // The menu is opened once just to learn where a stats row lies, then closed so that the mouse
    // can be put there before the real opening.
    game.Open(0);
    const Vec2 statRow = RunMenu::CenterOf(game.menu->GetInChildren<StatsField>()->Host());
    GameManager::Instance->WaveResume();
    SdlQueue sdl(game);
    sdl.MoveMouse(statRow);
    sdl.Step(0.5f);
    game.Open(0);
    ASSERT_EQ(RunMenu::SelectedText(), "Next");

    // Restoring or moving the window can report a mouse position although the hand is still. The
    // row under the pointer must not take the selection from Next, and Enter must still resume.
    sdl.Restore();
    sdl.Step(0.5f);
    EXPECT_EQ(RunMenu::SelectedText(), "Next");
    sdl.Tap(SDL_SCANCODE_RETURN);
    sdl.Step(0.1f);
    EXPECT_EQ(Time::Scale(), 1.f);

    game.Open(0);
    sdl.Step(0.5f);
    sdl.MoveWindow(3, 2);
    sdl.Step(0.5f);
    EXPECT_EQ(RunMenu::SelectedText(), "Next") << "a window moved under a mouse at rest";
    sdl.Tap(SDL_SCANCODE_RETURN);
    sdl.Step(0.1f);
    EXPECT_EQ(Time::Scale(), 1.f);

    game.Open(0);
    // Four units of real movement over the same row do take the selection, so the row is
    // selectable and the checks above mean something.
    sdl.MoveMouse(statRow + Vec2{4.f, 0.f});
    sdl.Step(0.1f);
    EXPECT_NE(RunMenu::SelectedText(), "Next") << "a mouse that moves takes the selection";

    // Where the window, grown by a quarter from its corner, will show the stats row under the same point of the window.
    GameManager::Instance->WaveResume();
    // Positions count from the bottom, but the window grows from its top corner. With a height of
    // 720 and a row at 400, the mouse goes to 500 - 180 = 320, which is 400 below the top. In the
    // grown window of 900 that point is at 500, just where the row at 400 * 1.25 now lies.
    sdl.MoveMouse({statRow.x * 1.25f, statRow.y * 1.25f - Screen::Height() * 0.25f});
    sdl.Step(0.5f);
    game.Open(0);
    sdl.Step(0.5f);
    ASSERT_EQ(RunMenu::SelectedText(), "Next");
    sdl.FillDesktop(Screen::Width() * 5 / 4, Screen::Height() * 5 / 4);
    sdl.Step(0.5f);
    EXPECT_EQ(RunMenu::SelectedText(), "Next") << "a window grown to fullscreen under a mouse at rest";
    sdl.Tap(SDL_SCANCODE_RETURN);
    sdl.Step(0.1f);
    EXPECT_EQ(Time::Scale(), 1.f);
}

}  // namespace
}  // namespace game
