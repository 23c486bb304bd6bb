/// The menu of a run. Between waves it deals item cards until the points are spent; after the run it shows the end
/// panel. Its object must be active when the scene loads: it subscribes and then hides itself.
#pragma once

#include "engine/input/input_action.hpp"
#include "game/prelude.hpp"

namespace engine {
class Canvas;
}

namespace game {

class EndGamePanel;
class ItemCardPanel;
class ItemGrid;
class PlayerPause;
class StatsFieldPanel;

class InGameMenu : public Component {
public:
    void OpenForWavePause();
    void CloseForWaveResume();
    void OpenForEndGame();
    /// The next step of a pause: the boss reward, a deal for an item point, or the resume button.
    void OpenItemChooseMenuOrSkillMenu();

    void ActivateGameCanvases() { ShowGame(true); }
    void DeactivateGameCanvases() { ShowGame(false); }
    void UpdatePanels();
    /// Does nothing: the `TabController` switches the tabs.
    void SwitchTab(const InputContext& /*context*/, int /*direction*/) {}

    std::vector<Ref<Canvas>> otherGameCanvases;
    Ref<PlayerPause> playerPause;
    Ref<InputAction> nextTabAction, prevTabAction;
    Ref<StatsFieldPanel> statsFieldPanel;
    Ref<ItemGrid> itemGrid;
    Ref<ItemCardPanel> itemCardPanel;
    Ref<EndGamePanel> endGamePanel;
    int currentTabIndex = 0;
    bool showTutorial = false;

private:
    void Prepare() override;

    void ShowGame(bool show);
    bool Deal(const std::function<int()>& calculateTier);
};

}  // namespace game
