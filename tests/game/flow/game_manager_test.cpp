/*
 * Drives the game manager through scene changes, pauses and the end of a run, and checks what
 * survives each of them. Every test builds its own Arena, which supplies the scene, the run stats
 * and a listener for the manager's events. A requested scene is checked after StepFrames, so calls
 * made before that still happen in the old scene.
 */
#include "game/flow/game_manager.hpp"

#include <gmock/gmock.h>

#include "game/run/statistics_collector.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using support::Arena;

TEST(SceneFlow, OnlyTheMenuANewRunAndTheLessonResetTheRun) {
    struct Case {
        void (GameManager::*step)();
        const char* scene;
        bool resets, clearsStatistics;
    };
    // StartGame alone clears both the run and its statistics; the tutorial and the main menu reset
    // the run but keep the statistics.
    for (const Case& each : {Case{&GameManager::StartGame, "Game", true, true},
                             {&GameManager::GotToBossScene, "Boss", false, false},
                             {&GameManager::GoToEndlessGame, "EndlessGame", false, false},
                             {&GameManager::StartTutorial, "Tutorial", true, false},
                             {&GameManager::GoToMainMenu, "MainMenu", true, false}}) {
        Arena arena;
        // Armor 5, Fire 9 and a time scale of 0 all differ from their reset values, so a step that
        // forgets one of them shows up.
        arena.run().armor = 5;
        StatisticsCollector::Increase(9, StatisticIdentifierCollection::Fire);
        Time::SetScale(0.f);
        (*GameManager::Instance.*each.step)();
        arena.StepFrames();

        EXPECT_EQ(Scene::ActiveName(), each.scene);
        EXPECT_EQ(Time::Scale(), 1.f) << each.scene;
        EXPECT_EQ(arena.run().armor, each.resets ? 0 : 5) << each.scene;
        EXPECT_EQ(StatisticsCollector::FindStatistics(StatisticIdentifierCollection::Fire).StatisticsValue,
                  each.clearsStatistics ? 0.f : 9.f);
    }
}

TEST(SceneFlow, ARunEndsOnceAndNoPauseFollows) {
    Arena arena;
    GameManager& manager = *GameManager::Instance;
    std::string heard;
    manager.endGameAction.Subscribe(arena.listener, [&] { heard += "end "; });
    manager.wavePauseAction.Subscribe(arena.listener, [&] { heard += "wave "; });
    manager.playerPauseAction.Subscribe(arena.listener, [&] { heard += "pause "; });

    // The second EndGame and both pauses must add nothing, which leaves a single "end " in the
    // text.
    manager.EndGame();
    manager.EndGame();
    manager.WavePause();
    manager.PlayerPause();
    EXPECT_EQ(heard, "end ");
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_THAT(PersistentDataManager::Load().charactersWithWinOnHard, testing::IsEmpty());
}

TEST(SceneFlow, APauseInTheLastFrameOfASceneDoesNotFreezeTheNext) {
    Arena arena;
    GameManager::Instance->GotToBossScene();
    // The pause comes after the scene was requested but before the frame that changes it; its
    // scale of 0 must not carry over.
    GameManager::Instance->PlayerPause();
    arena.StepFrames();
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST(SceneFlow, ASecondManagerInOneSceneRemovesItself) {
    Arena arena;
    GameManager* first = GameManager::Instance;
    Scene::Extend([](Scene& scene) { scene.Add("SecondManager").Add<GameManager>(); });
    arena.StepFrames();
    EXPECT_EQ(FindObject("SecondManager"), nullptr);
    EXPECT_EQ(GameManager::Instance, first);

    // A duplicate that still listened or played would make either count 2.
    int starts = 0;
    first->startGameAction.Subscribe(arena.listener, [&] { ++starts; });
    GameManager::Instance->StartGame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(arena.TimesPlayed("GameStart"), 1);
}

TEST(SceneFlow, AWinOnAnyDifficultyRecordsTheCharacterOnce) {
    Arena arena({.character = "Orion"});
    for (int win = 0; win < 2; ++win) {
        arena.Enter("Boss");
        arena.run().gameWon = true;
        GameManager::Instance->EndGame();
    }
    // ElementsAre allows exactly one entry, so the second win must not append the name again. The
    // test sets no difficulty.
    EXPECT_THAT(PersistentDataManager::Load().charactersWithWinOnHard, testing::ElementsAre("Orion"));
}

}  // namespace
}  // namespace game
