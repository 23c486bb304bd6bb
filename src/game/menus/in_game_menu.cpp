/*
 * Reacts to three events of the game manager: a wave pause opens the item cards, a resume hides
 * the menu, and the end of a run swaps the cards for the end panel. During a pause control goes
 * round in a loop: a step deals cards, the pick calls the same step again, and the resume button
 * ends it once no deal is left. The other canvases and the pause control are switched off while
 * the menu is open.
 */
#include "game/menus/in_game_menu.hpp"

#include "game/flow/game_manager.hpp"
#include "game/menus/end_game_panel.hpp"
#include "game/menus/item_choice/item_card_panel.hpp"
#include "game/menus/panels/item_grid.hpp"
#include "game/menus/panels/stats_field.hpp"
#include "game/menus/player_pause.hpp"
#include "game/run/game_settings.hpp"
#include "game/run/item_drop_calculation.hpp"
#include "game/services/persistent_data.hpp"
#include "game/waves/wave_manager.hpp"

namespace game {
namespace {

// Reading the reward also clears it, so the next step of the same pause finds false and goes on to
// the item points.
bool ClaimBossReward() {
    if (Scene::ActiveName() == "EndlessGame" || !WaveManager::Instance) return false;
    return std::exchange(WaveManager::Instance->bossReward, false);
}

}  // namespace

void InGameMenu::Prepare() {
    GameManager& manager = *GameManager::Instance;
    manager.wavePauseAction.Subscribe(*this, &InGameMenu::OpenForWavePause);
    manager.waveResumeAction.Subscribe(*this, &InGameMenu::CloseForWaveResume);
    manager.endGameAction.Subscribe(*this, &InGameMenu::OpenForEndGame);
    showTutorial = PersistentDataManager::Load().showTutorial;
    Host().SetActive(false);
}

void InGameMenu::OpenForWavePause() {
    Host().SetActive(true);
    GameSettings::Instance().selectedCharacter->OnWavePause();
    OpenItemChooseMenuOrSkillMenu();
    DeactivateGameCanvases();
}

void InGameMenu::CloseForWaveResume() {
    Host().SetActive(false);
    ActivateGameCanvases();
}

void InGameMenu::OpenForEndGame() {
    Host().SetActive(true);
    endGamePanel->Host().SetActive(true);
    itemCardPanel->Host().SetActive(false);
    DeactivateGameCanvases();
}

void InGameMenu::OpenItemChooseMenuOrSkillMenu() {
    UpdatePanels();
    endGamePanel->Host().SetActive(false);
    itemCardPanel->Host().SetActive(true);

    // Two endless levels in one frame: the second point waits for the first pick.
    if (itemCardPanel->DealIsOpen()) return;
    // If no item is eligible for the claimed reward, Deal returns false and this same step tries
    // the item points.
    if (ClaimBossReward() && Deal([] { return bossRewardTier; })) return;
    // A pick below the boss tier takes its point before the callback runs, so two points give two
    // deals and then the button.
    if (GameSettings::Instance().itemPoints > 0 && Deal(ItemDropCalculation::CalculateTier)) return;
    itemCardPanel->ShowResumeButton();
}

bool InGameMenu::Deal(const std::function<int()>& calculateTier) {
    return itemCardPanel->ShowCards(calculateTier, [menu = Ref(*this)] { menu->OpenItemChooseMenuOrSkillMenu(); });
}

void InGameMenu::UpdatePanels() {
    if (itemGrid->Host().ActiveSelf()) itemGrid->UpdateItems();
    if (statsFieldPanel->Host().ActiveSelf()) statsFieldPanel->UpdateStatsFields();
}

void InGameMenu::ShowGame(bool show) {
    SetCanvasesShown(otherGameCanvases, show);
    playerPause->SetEnabled(show);
}

}  // namespace game
