/*
 * Puts together the pause control and the menu shown during a run: cards and result on one side,
 * the tabbed pages on the other. AddPlayerPause comes first, since AddRunMenu takes its list of
 * game canvases from it; a canvas made later is added through HideInMenus. ArrangeStage then
 * places the sides anew at each late step, so the layout follows the window when it is resized.
 */
#include "content/run_menu/run_menu.hpp"

#include "content/input_bindings.hpp"
#include "content/run_menu/card_area.hpp"
#include "content/run_menu/end_panel.hpp"
#include "content/run_menu/pages.hpp"
#include "content/run_menu/shape.hpp"
#include "content/run_menu/tab_bar.hpp"

namespace content {
namespace {

/// Sizes the stage and its sides for the window's shape. The end panel and the tabs' panel slide in within sides of
/// their own; the cards slide in by themselves, and their area stays beside the stats, which they mark.
class ArrangeStage : public Component {
public:
    // In the initialisers "cards" means the parameter, the panel itself, and not the member of
    // that name. The heading is looked up by name among the panel's siblings, so AddCardArea must
    // have run before this.
    ArrangeStage(ItemCardPanel& cards, UiRect& endSide, UiRect& panelSide)
        : cards(cards.Host().Require<UiRect>()), heading(FindHeading(cards)), endSide(endSide), panelSide(panelSide) {}

private:
    static UiRect& FindHeading(const ItemCardPanel& cards) {
        return cards.Host().Parent()->Child("DealHeading")->Require<UiRect>();
    }

    void LateStep() override {
        const MenuArrangement arrangement = ArrangeRunMenu();
        const MenuShape shape = arrangement.shape;
        Host().Require<UiRect>().size = arrangement.stageSize;
        Host().SetLocalScale(Vec2::All(arrangement.scale));

        // The first two arrangements put the sides next to each other, and the last stacks them,
        // one at the bottom and one at the top.
        const Placement right = ByShape(shape, Placement::At(Anchor::right, {-30.f, 0.f}, {780.f, 1000.f}),
                                        Placement::At(Anchor::right, {-14.f, 0.f}, {700.f, 1000.f}),
                                        Placement::At(Anchor::bottom, {0.f, 30.f}, {780.f, 1000.f}));
        Set(*endSide, right);
        Set(*heading, right);
        Placement below = right;
        // The same step down as in AddCardArea, which leaves room for the heading. Change both
        // together.
        below.anchoredPosition.y -= 66.f;
        Set(*cards, below);
        Set(*panelSide, ByShape(shape, Placement::At(Anchor::left, {44.f, 0.f}, {1050.f, 1000.f}),
                                Placement::At(Anchor::left, {16.f, 0.f}, {900.f, 1000.f}),
                                Placement::At(Anchor::top, {0.f, -30.f}, {1050.f, 1000.f})));
    }

    // Assigns just the Placement part of the rectangle. Its layout and alpha stay as they are,
    // including the alpha with which the heading hides itself.
    static void Set(UiRect& rect, const Placement& placement) { static_cast<Placement&>(rect) = placement; }

    Ref<UiRect> cards, heading, endSide, panelSide;
};

}  // namespace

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
    // The empty placement is provisional; ArrangeStage sets the real one.
    menu.itemCardPanel = AddCardArea(stage, {});
    UiRect& endSide = AddRect(stage, "EndSide");
    menu.endGamePanel = AddEndPanel(endSide.Host(), Placement::Fill());
    UiRect& panelSide = AddRect(stage, "PanelSide");
    // Needs the cards and both sides, so it follows them.
    stage.Add<ArrangeStage>(*menu.itemCardPanel, endSide, panelSide);

    UiRect& panel = AddPanel(panelSide.Host(), "Panels", Placement::Fill());
    AddEntrance(panel, {-80.f, 0.f});
    // The three pages share one rectangle and lie on top of each other, with 118 units left free
    // above them.
    const Placement page = Placement::Fill({30.f, 118.f, 30.f, 34.f});
    menu.statsFieldPanel = AddStatsPage(panel.Host(), page);
    menu.itemGrid = AddItemsPage(panel.Host(), page);
    // The damage page is built right here in the list, because the menu is given no reference to
    // it, unlike the other two.
    AddTabBar(panel.Host(), {{"Stats", menu.statsFieldPanel->Host()},
                             {"Items", menu.itemGrid->Host()},
                             {"Damage", AddDamagePage(panel.Host(), page).Host()}});
    return menu;
}

// The menu and the pause each keep a list of their own, so the canvas has to go into both. Call
// this after AddRunMenu, which sets the menu's playerPause.
void HideInMenus(InGameMenu& menu, Canvas& canvas) {
    menu.otherGameCanvases.emplace_back(canvas);
    menu.playerPause->gameCanvases.emplace_back(canvas);
}

}  // namespace content
