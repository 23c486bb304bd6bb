/// The result of a run, the achievements it unlocked and the way on. It builds itself whenever it is shown, so its
/// object starts inactive.
#pragma once

#include "engine/render/volume.hpp"
#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

class GameManager;

class EndGamePanel : public Component {
public:
    void EndGameText(Text& resultText);
    /// Submits the kills of an endless run on Hard, and announces them if they are the player's best.
    Routine CheckHighscore(Ref<Text> resultText);
    Routine SelectMainMenuButton(Ref<Object> button);

    Color wonColor, lostColor, highscoreColor, normalColor;
    Template achievementTemplate;
    Template endGameTextTemplate;
    Template customButtonTemplate;

private:
    void EnableStep() override;
    /// A hero who is still standing would draw the red rim again every frame.
    void LateStep() override {
        if (vignette) vignette->intensity = 0.f;
    }

    void ClearVignette();
    Object& AddEntry(const Template& source);
    Object& AddButton(Symbol name, const std::string& label, void (GameManager::*step)());

    Ref<Volume> postProcessingVolume;
    Ref<Vignette> vignette;
};

}  // namespace game
