/// The title and its prompt, which wait for the first press of the program and then make way for the main menu.
#pragma once

#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

class StartScreenKeyPress : public Component {
public:
    /// Outlives scenes: whoever comes back from a run goes straight to the menu.
    static inline bool showStartMessage = true;

    Ref<UiRect> gameTitle;
    Ref<UiRect> startText;
    Vec2 gameTitleEndPosition;
    Vec2 startTextEndPosition;
    Ref<Object> mainMenuButtons;
    Ref<Text> startMessage;

private:
    void EnableStep() override;
    void Prepare() override;
    void FrameStep() override;

    void ShowMenu();

    /// The press that uncovered this screen must not also dismiss it.
    bool earlierPressLasts = false;
};

}  // namespace game
