#include "content/run_menu/run_menu.hpp"

#include "content/input_bindings.hpp"
#include "content/run_menu/card_area.hpp"
#include "content/run_menu/end_panel.hpp"
#include "content/run_menu/pages.hpp"
#include "content/run_menu/tab_bar.hpp"

namespace content {

PlayerPause& AddPlayerPause(Scene& scene, Object& settings, const std::vector<Ref<Canvas>>& gameCanvases) {
    auto& pause = scene.Add("PlayerPause").Add<PlayerPause>();
    pause.settings = settings;
    pause.gameCanvases = gameCanvases;
    pause.pauseAction = Bound(Action::Pause);
    return pause;
}

InGameMenu& AddRunMenu(Scene& scene, PlayerPause& pause) {
    Object& canvas = AddCanvas(scene, "InGameMenu", CanvasOrder::menu);
    auto& menu = canvas.Add<InGameMenu>();
    menu.otherGameCanvases = pause.gameCanvases;
    menu.playerPause = pause;
    menu.prevTabAction = Bound(Action::TabLeft);
    menu.nextTabAction = Bound(Action::TabRight);
    AddEntrance(AddScrim(canvas, 0.88f).Frame(), {});

    // The right side comes first, so that it takes the selection when a key is pressed and nothing has it.
    Object& stage = AddRect(canvas, "Stage", Placement::Sized(Canvas::referenceSize)).Host();
    const Placement rightSide = Placement::At(Anchor::right, {-30.f, 0.f}, {780.f, 1000.f});
    menu.itemCardPanel = AddCardArea(stage, rightSide);
    menu.endGamePanel = AddEndPanel(stage, rightSide);

    UiRect& panel = AddPanel(stage, "Panels", Placement::At(Anchor::left, {44.f, 0.f}, {1050.f, 1000.f}));
    AddEntrance(panel, {-80.f, 0.f});
    const Placement page = Placement::Fill({30.f, 118.f, 30.f, 34.f});
    menu.statsFieldPanel = AddStatsPage(panel.Host(), page);
    menu.itemGrid = AddItemsPage(panel.Host(), page);
    AddTabBar(panel.Host(), {{"Stats", menu.statsFieldPanel->Host()},
                             {"Items", menu.itemGrid->Host()},
                             {"Damage", AddDamagePage(panel.Host(), page).Host()}});
    return menu;
}

void HideInMenus(InGameMenu& menu, Canvas& canvas) {
    menu.otherGameCanvases.emplace_back(canvas);
    menu.playerPause->gameCanvases.emplace_back(canvas);
}

}  // namespace content
