/// The first stage of the run set-up, and its buttons: pointing at a character dresses the hero as that character.
#pragma once

#include "game/menus/main_menu/main_menu_buttons.hpp"
#include "game/menus/set_up/set_up_stage.hpp"
#include "game/player/character_switcher.hpp"
#include "game/widgets/set_up_button.hpp"

namespace game {

class CharacterButton;

class CharacterSelection : public ChoiceStage {
public:
    /// Not heard once the way back has begun.
    void CharacterSelectionConfirm() {
        if (!leaving) Confirm();
    }
    /// The main menu returns only when the camera has.
    void BackAction() override;

    Ref<MainMenuButtons> mainMenuButtons;
    std::vector<Ref<CharacterButton>> characterButtons;

private:
    void EnableStep() override;
    void SelectCurrentCharacter();

    bool leaving = false;
};

class CharacterButton : public SetUpButton {
public:
    /// These three may be empty.
    Ref<Object> indicator1, indicator2;
    Ref<Image> image;
    Ref<CharacterSwitcher> characterSwitcher;
    Ref<CharacterType> characterType;
    Ref<CharacterSelection> characterSelection;

private:
    void SetIndicators(bool active) override { SetAllActive({indicator1, indicator2}, active); }
    void SetScale(float scale) override { SetImageScale(scale); }
    void Preview() override { characterSwitcher->SwitchCharacter(*characterType); }
    void ConfirmStage() override { characterSelection->CharacterSelectionConfirm(); }

    void SetImageScale(float scale) { Swell(image ? &image->Host() : nullptr, scale); }
};

}  // namespace game
