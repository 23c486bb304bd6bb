/*
 * Checks what the player sees and can press when a run ends or pauses, and how the level ring and
 * frame counter keep up. RunMenu supplies a running scene with its panels and sends key, pad and
 * stick input; Settle lets a panel finish arriving before it is read. Ends and pauses go through
 * GameManager or a real key press, and the tests then look at objects, texts and the time scale.
 */
#include <gmock/gmock.h>

#include "engine/render/volume.hpp"
#include "game/menus/hud/hud_texts.hpp"
#include "game/menus/hud/level_donut.hpp"
#include "game/player/character_health.hpp"
#include "game/tutorial/tutorial_canvas.hpp"
#include "support/run_menu.hpp"

namespace game {
namespace {

using support::RunMenu;

TEST(EndPanel, ShowsTheResultAndLeadsOn) {
    struct Case {
        const char* scene;
        bool won;
        int difficulty;
        const char *result, *buttons, *nextScene;
    };
    // Ranked play is offered after a boss win at 25 but not at 15, and Enter then leads there
    // instead of to the main menu. In the endless scene the kill count replaces the won or lost
    // line.
    const Case cases[] = {
        {"Game", false, 25, "Valmora lost", "Scythe.|Main Menu", "MainMenu"},
        {"Boss", true, 15, "Valmora defended", "Spear.|Main Menu", "MainMenu"},
        {"Boss", true, 25, "Valmora defended", "Spear.|Main Menu|Start Ranked", "EndlessGame"},
        {"EndlessGame", true, 15, "57 Kills", "Spear.|Main Menu", "MainMenu"},
    };
    for (const Case& one : cases) {
        RunMenu game({.scene = one.scene, .enemyHealthMultiplier = one.difficulty});
        Vignette& vignette = *game.Shown("Postprocessing").Require<Volume>().vignette;
        vignette.intensity = 0.5f;
        // A hero who is still standing keeps drawing the red rim of low health.
        game.run().SetHealthPoints(1);
        game.run().gameWon = one.won;
        game.run().killCount = 57;
        GameManager::Instance->EndGame();
        game.Settle();

        const std::string texts = game.TextsOf(game.Shown("EndGamePanel"));
        EXPECT_THAT(texts, testing::StartsWith(std::string(one.result) + "|First Harvest|"));
        EXPECT_THAT(texts, testing::EndsWith(one.buttons));
        EXPECT_EQ(vignette.intensity, 0.f);
        game.Press(Control::KeyEnter);
        EXPECT_EQ(Scene::ActiveName(), one.nextScene);
    }
}

TEST(EndPanel, TheKeysThatSteeredTheFallenHeroLeaveItsButtonAloneUntilAllHaveRested) {
    using enum Control;
    RunMenu game;
    const auto moves = [&](Control key) {
        const Object* before = EventSystem::Selected();
        game.Press(key);
        return EventSystem::Selected() != before;
    };
    // W is still down at the moment of death, as it would be for a player who was running.
    game.Hold(KeyW);
    game.Player().Require<Health>().TakeDamage(100000, StatisticIdentifierCollection::Enemy, 1.f);
    game.Settle();
    ASSERT_EQ(EventSystem::Selected()->Name(), "MainMenuButton");

    // S, A and D were not held, yet they are ignored too: one held steering key blocks the whole
    // group.
    for (const Control key : {KeyS, KeyA, KeyD}) EXPECT_FALSE(moves(key)) << int(key);
    EXPECT_TRUE(moves(KeyDown)) << "the arrows work at once";
    EXPECT_TRUE(moves(PadUp)) << "and so does the d-pad";

    // The stick is pushed before W is let go, so there is no moment at which all steering is at
    // rest.
    game.PushStick(PadLeftStick, {0.f, -1.f});
    game.Release(KeyW);
    game.StepFrames();
    EXPECT_FALSE(moves(KeyA)) << "the stick is still pushed";
    game.PushStick(PadLeftStick, {});
    game.StepFrames();
    // Letting go is not enough by itself; the keys need a stretch of rest, and half a second is
    // long enough.
    EXPECT_FALSE(moves(KeyS)) << "a key that is mashed is let go between its presses";
    game.Step(0.5f);
    EXPECT_TRUE(moves(KeyS));
}

TEST(Pause, IsNoToggleAndEndsWithTheResumeButton) {
    RunMenu game;
    // The second Start press must leave the game paused and the Hud hidden, where a toggle would
    // resume it.
    for (int presses = 0; presses < 2; ++presses) {
        game.Press(Control::PadStart);
        EXPECT_EQ(Time::Scale(), 0.f);
        EXPECT_FALSE(FindObject("Hud"));
    }
    GameManager::Instance->PlayerResume();
    EXPECT_TRUE(FindObject("Hud"));
}

TEST(Pause, GivesWayToTheItemChoiceAndToTheEndPanel) {
    // Both ways of taking over are called directly on the manager while the pause menu is up.
    for (const auto takeOver : {&GameManager::WavePause, &GameManager::EndGame}) {
        RunMenu game;
        game.Press(Control::KeyEscape);
        ASSERT_TRUE(FindObject("PauseMenu"));
        (*GameManager::Instance.*takeOver)();
        EXPECT_FALSE(FindObject("PauseMenu"));
    }
}

TEST(Pause, IsDeafDuringTheItemChoiceAndUnderATutorialCard) {
    RunMenu game({.waves = true, .tutorialCards = true});
    int pauses = 0;
    GameManager::Instance->playerPauseAction.Subscribe(game.listener, [&] { ++pauses; });

    // The first Escape falls into the item choice, which Enter then leaves; the second falls under
    // the tutorial card, which the next Enter closes.
    game.Open(0);
    game.Press(Control::KeyEscape);
    game.Press(Control::KeyEnter);
    ASSERT_TRUE(game.StepUntil(TutorialCanvas::IsCardUp));
    game.Press(Control::KeyEscape);
    game.Settle();
    game.Press(Control::KeyEnter);
    EXPECT_EQ(pauses, 0);

    // One more Escape with nothing in the way does pause, which proves that the zero before it was
    // not a dead subscription.
    game.Press(Control::KeyEscape);
    EXPECT_EQ(pauses, 1);
}

TEST(Hud, TheRingShowsTheLevelAndRestartsFromWhatIsLeftOver) {
    RunMenu game;
    auto& ring = game.Shown("LevelDisplay").Require<LevelDonut>();
    // Past the 1270 XP that reach level 2, 735 fill half the ring, so this level takes 1470.
    game.run().AddXp(1270 + 735);
    game.StepFrames();
    EXPECT_EQ(ring.levelText->text, "2");
    EXPECT_EQ(ring.progressRing->FillAmount(), 0.5f);

    // The first 735 complete the 1470; the 149 left over are a tenth of the 1490 that the next
    // level takes.
    ring.AddXP(735.f + 149.f);
    EXPECT_EQ(ring.levelText->text, "3");
    EXPECT_FLOAT_EQ(ring.progressRing->FillAmount(), 0.1f);
}

TEST(Hud, TheFrameCounterStandsStillInAPause) {
    RunMenu game;
    Text& text = AddRect(game.Shown("Hud"), "Counter").Host().Add<Text>();
    text.Host().Add<FPS>().text = text;
    game.StepFrames();
    EXPECT_EQ(text.text, "FPS: 50.0");

    // Frames of 0.04 s would read 25.0, but two seconds at scale 0 must leave the old 50.0
    // standing. Once time runs again, 1.1 s are enough for the new value.
    game.frameSeconds = 0.04f;
    Time::SetScale(0.f);
    game.Step(2.f);
    EXPECT_EQ(text.text, "FPS: 50.0");
    Time::SetScale(1.f);
    game.Step(1.1f);
    EXPECT_EQ(text.text, "FPS: 25.0");
}

}  // namespace
}  // namespace game
