/// The last stage of the run set-up, which starts the run, and its buttons.
#pragma once

#include "engine/ui/text.hpp"
#include "game/menus/set_up/difficulty_selector.hpp"
#include "game/menus/set_up/weapon_selection.hpp"

namespace game {

class DifficultySelection : public SetUpStage {
public:
    DifficultySelection() { fadeDuration = 0.5f; }

    /// The panels slide out, the screen fades, the run begins. From here on neither this nor back is heard.
    void StartGame();
    void BackAction() override;
    bool IsStarting() const { return starting; }

    /// Both may be empty.
    Ref<UiRect> uiElement1, uiElement2;
    Vec2 hiddenPosition1, hiddenPosition2;
    float slideDuration = 0.5f;
    Ease slideEase = Ease::InCubic;
    Ref<WeaponSelection> weaponSelection;

private:
    Routine StartSequence();
    void SlideOut(UiRect* element, Vec2 hiddenPosition) const;

    bool starting = false;
    bool fadeDone = false;
    bool zoomDone = false;
};

class DifficultyButton : public UiHandler {
public:
    void OnSelect(const UiEvent&) override { Record(); }
    /// On a phone this only records the difficulty; a button of its own starts the run there.
    void Next();

    Ref<DifficultySelector> difficultySelector;
    Ref<DifficultySelection> difficultySelection;
    std::string difficulty;

private:
    void Record();
};

class DifficultyText : public UiHandler {
public:
    void OnSelect(const UiEvent&) override { displayText->text = difficultyDescription; }
    void OnPointerEnter(const UiEvent&) override { displayText->text = difficultyDescription; }

    Ref<Text> displayText;
    std::string difficultyDescription;
};

}  // namespace game
