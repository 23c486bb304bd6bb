#include "game/menus/set_up/difficulty_selection.hpp"

#include "engine/ui/event_system.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/platform_checker.hpp"

namespace game {

void DifficultySelection::StartGame() {
    if (std::exchange(starting, true)) return;
    // The light stays on the difficulty that the run begins with: the other controls hear nothing more.
    for (Selectable* control : Host().GetAllInChildren<Selectable>()) {
        if (&control->Host() == EventSystem::Selected()) continue;
        control->Host().Notify<UiHandler>([](UiHandler& handler) { handler.SetEnabled(false); });
    }
    AudioManager::Instance->Play(Sound::GameStart);
    StartRoutine(StartSequence());
}

Routine DifficultySelection::StartSequence() {
    SlideOut(uiElement1, hiddenPosition1);
    SlideOut(uiElement2, hiddenPosition2);
    co_await Seconds(slideDuration);

    StartRoutine(FadeOut([this] { fadeDone = true; }));
    StartZoom(Framings::runStart, [this] { zoomDone = true; });
    while (!fadeDone || !zoomDone) co_await NextFrame();
    GameManager::Instance->StartGame();
}

void DifficultySelection::SlideOut(UiRect* element, Vec2 hiddenPosition) const {
    if (element)
        TweenAnchoredPosition(*element, hiddenPosition, slideDuration).WithEase(slideEase).Play(element->Host());
}

void DifficultySelection::BackAction() {
    if (starting) return;
    weaponSelection->Host().SetActive(true);
    weaponSelection->ActivateObjects(false);
}

void DifficultyButton::Next() {
    Record();
    if (!PlatformChecker::isMobileDevice()) difficultySelection->StartGame();
}

// A player who already pushes a direction for the fight must not change the difficulty on the way there.
void DifficultyButton::Record() {
    if (!difficultySelection->IsStarting()) difficultySelector->OnButtonClick(difficulty);
}

}  // namespace game
