/// The pause input. It is no toggle: only the settings panel resumes the game.
#pragma once

#include "engine/input/input_action.hpp"
#include "engine/ui/canvas.hpp"
#include "game/prelude.hpp"

namespace game {

/// Skips those that are gone, such as the bar of a fallen boss.
void SetCanvasesShown(const std::vector<Ref<Canvas>>& canvases, bool shown);

class PlayerPause : public Component {
public:
    /// Takes effect after the frame. Ignored while a tutorial card is up: resuming would run the game under the card.
    void Pause(const InputContext& context);

    /// The settings panel's object.
    Ref<Object> settings;
    std::vector<Ref<Canvas>> gameCanvases;
    Ref<InputAction> pauseAction;

private:
    void EnableStep() override { pauseAction->started.Subscribe(*this, &PlayerPause::Pause); }
    void Prepare() override;
    void LateStep() override;
    void DisableStep() override;

    void ShowSettings(bool show);

    bool playerHasPaused = false;
};

}  // namespace game
