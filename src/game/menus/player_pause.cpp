#include "game/menus/player_pause.hpp"

#include "game/flow/game_manager.hpp"
#include "game/tutorial/tutorial_canvas.hpp"

namespace game {

void SetCanvasesShown(const std::vector<Ref<Canvas>>& canvases, bool shown) {
    for (const Canvas* canvas : canvases) {
        if (canvas) canvas->Host().SetActive(shown);
    }
}

void PlayerPause::Prepare() {
    GameManager::Instance->playerPauseAction.Subscribe(*this, [this] { ShowSettings(true); });
    GameManager::Instance->playerResumeAction.Subscribe(*this, [this] { ShowSettings(false); });
}

void PlayerPause::Pause(const InputContext&) { playerHasPaused = !TutorialCanvas::IsCardUp(); }

void PlayerPause::LateStep() {
    // A card may have come up since the press.
    if (std::exchange(playerHasPaused, false) && !TutorialCanvas::IsCardUp()) GameManager::Instance->PlayerPause();
}

void PlayerPause::DisableStep() {
    if (pauseAction) pauseAction->started.Unsubscribe(*this);
    // A press in the very frame in which a wave ends must not wait for the next wave.
    playerHasPaused = false;
    // An enemy struck just before a pause dies in it, which can end the run or gain a level. Resuming would then run
    // the game under the menu that has taken over.
    if (settings) settings->SetActive(false);
}

void PlayerPause::ShowSettings(bool show) {
    settings->SetActive(show);
    SetCanvasesShown(gameCanvases, !show);
}

}  // namespace game
