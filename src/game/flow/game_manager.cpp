/*
 * Turns requests to start, pause, end or leave a run into events, and answers some of those events
 * itself with scene loads and records. `CreateStep` subscribes the manager's own handlers, and the
 * public steps reach them through `Proceed` or `Pause`. `EndGame` marks the run as over, which
 * then holds off further ends and pauses.
 */
#include "game/flow/game_manager.hpp"

#include "engine/os/platform.hpp"
#include "game/flow/analytics_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/run/statistics_collector.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/persistent_data.hpp"
#include "game/services/platform_checker.hpp"

namespace game {
namespace {

void RecordWin(const std::string& character) {
    PersistentData save = PersistentDataManager::Load();
    // A character is entered only once, because `FaustGottesAchievement` takes the length of this
    // list as the number of different winners.
    if (std::ranges::count(save.charactersWithWinOnHard, character) > 0) return;
    save.charactersWithWinOnHard.push_back(character);
    PersistentDataManager::Save(save);
}

}  // namespace

void GameManager::CreateStep() {
    if (!ClaimInstance(Instance, *this)) return;
    if (PlatformChecker::isMobileDevice()) Platform::SetFrameCap(60);
    Platform::SetDeveloperConsoleEnabled(false);

    startGameAction.Subscribe(*this, OnStartGame);
    startEndlessGameAction.Subscribe(*this, OnStartEndlessGame);
    endGameAction.Subscribe(*this, OnEndGame);
    startTutorialAction.Subscribe(*this, OnStartTutorial);
    bossSceneAction.Subscribe(*this, OnBossScene);
    mainMenuAction.Subscribe(*this, OnMainMenu);

    if (Scene::ActiveName() == "MainMenu") {
        GameSettings::Instance().selectedWeapon = nullptr;
        GameSettings::Instance().setInitialValues();
    }
}

void GameManager::EndGame() {
    if (RunIsOver()) return;
    // Set before the event is raised, so a handler that tries to end or pause the run again is
    // turned away by `RunIsOver`.
    ended = true;
    if (CharacterType* character = GameSettings::Instance().selectedCharacter) character->OnRunEnd();
    Time::SetScale(0.f);
    endGameAction.Raise();
}

void GameManager::Proceed(const Event<>& step) {
    Time::SetScale(1.f);
    step.Raise();
}

void GameManager::Pause(const Event<>& pause) {
    if (RunIsOver()) return;
    Time::SetScale(0.f);
    pause.Raise();
}

void GameManager::OnStartGame() {
    GameSettings::Instance().setInitialValues();
    AudioManager::Instance->Play(Sound::GameStart);
    StatisticsCollector::Init();
    AnalyticsManager::RecordStartRunData();
    Scene::Load("Game");
}

// Unlike `OnStartGame`, this resets neither the settings nor the statistics and reports no new
// start, so the endless part builds on the values of the run before it.
void GameManager::OnStartEndlessGame() {
    AudioManager::Instance->Play(Sound::GameStart);
    Scene::Load("EndlessGame");
}

void GameManager::OnEndGame() {
    const GameSettings& run = GameSettings::Instance();
    if (run.gameWon) RecordWin(run.selectedCharacter->name);
    AnalyticsManager::RecordEndRunData();
}

void GameManager::OnStartTutorial() {
    Scene::Load("Tutorial");
    GameSettings::Instance().setInitialValues();
}

}  // namespace game
