/*
 * Tells what the interface shows: whether play is halted, which controls can be pressed, and a
 * name for the screen. The last two rest on Shown, whose order from back to front makes the last
 * control found the frontmost one. ScreenName asks from the most specific screen to the most
 * general and returns at the first match.
 */
#include "sim/screens.hpp"

#include "game/menus/end_game_panel.hpp"
#include "game/menus/item_choice/item_card.hpp"
#include "game/run/game_settings.hpp"
#include "game/tutorial/tutorial_canvas.hpp"

namespace sim {

using namespace game;

bool IsInMenu() { return Time::Scale() <= 0.f || Scene::ActiveName() == "MainMenu"; }

std::vector<Selectable*> FrontControls() {
    std::vector<Selectable*> controls = Shown<Selectable>();
    std::erase_if(controls, [](const Selectable* control) { return !control->interactable; });
    if (controls.empty()) return controls;

    // Disabled controls are gone by now, so a canvas that has nothing else cannot count as the
    // front one.
    const Canvas* front = controls.back()->Host().GetInParent<Canvas>();
    std::erase_if(controls, [&](const Selectable* control) { return control->Host().GetInParent<Canvas>() != front; });
    return controls;
}

std::string ScreenName() {
    const std::string& scene = Scene::ActiveName();
    if (!IsInMenu()) return scene == "Game" ? Format("Game-wave{}", GameSettings::Instance().waveLevel) : scene;
    if (!Shown<EndGamePanel>().empty()) return scene + "-end";
    if (const auto cards = Shown<ItemCard>(); !cards.empty()) {
        return Format("{}-cards-tier{}", scene, cards.front()->item->tier->tierLevel);
    }
    const std::vector<Selectable*> controls = FrontControls();
    if (controls.empty()) return scene;
    // FrontControls leaves controls of a single canvas, so the first one speaks for them all.
    const std::string canvas = scene + "-" + controls.front()->Host().GetInParent<Canvas>()->Host().Name();
    // The lesson's cards share one canvas; the dash card shows its picture.
    const auto cards = Shown<TutorialCanvas>();
    return !cards.empty() && cards.front()->swipeBackGround->Host().ActiveSelf() ? canvas + "-dash" : canvas;
}

}  // namespace sim
