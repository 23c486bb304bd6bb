/// The flow from scene to scene, and the pauses within one. Each step sets the time scale and then raises its event.
/// Every scene has its own manager, which comes first in it, so the manager's handlers run before anyone else's.
#pragma once

#include "game/prelude.hpp"

namespace game {

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    /// From `EndGame` until the next scene. Nothing counts any more: no damage, kill, XP or win. That also goes for
    /// the last frame of a scene that is being left, where an end or a pause would freeze the next scene.
    static bool RunIsOver() { return (Instance && Instance->ended) || Scene::IsLoadPending(); }

    void StartGame() { Proceed(startGameAction); }
    /// Carries on with the won run.
    void GoToEndlessGame() { Proceed(startEndlessGameAction); }
    void StartTutorial() { Proceed(startTutorialAction); }
    void GotToBossScene() { Proceed(bossSceneAction); }
    void GoToMainMenu() { Proceed(mainMenuAction); }

    /// Won or lost, as `gameWon` says. The first outcome stands: a second call does nothing, nor does a later pause.
    void EndGame();
    void WavePause() { Pause(wavePauseAction); }
    void WaveResume() { Proceed(waveResumeAction); }
    void PlayerPause() { Pause(playerPauseAction); }
    void PlayerResume() { Proceed(playerResumeAction); }

    Event<> bossSceneAction;
    Event<> endGameAction;
    Event<> mainMenuAction;
    Event<> playerPauseAction;
    Event<> playerResumeAction;
    Event<> startEndlessGameAction;
    Event<> startGameAction;
    Event<> startTutorialAction;
    Event<> wavePauseAction;
    Event<> waveResumeAction;

private:
    void CreateStep() override;

    static void Proceed(const Event<>& step);
    static void Pause(const Event<>& pause);

    static void OnStartGame();
    static void OnStartEndlessGame();
    static void OnEndGame();
    static void OnStartTutorial();
    static void OnBossScene() { Scene::Load("Boss"); }
    static void OnMainMenu() { Scene::Load("MainMenu"); }

    bool ended = false;
};

}  // namespace game
