/// The difficulty: chosen on the last stage, remembered in the save, and felt as the enemies' health.
#pragma once

#include "engine/ui/selectable.hpp"
#include "game/prelude.hpp"

namespace game {

class DifficultySelector : public Component {
public:
    static constexpr std::string_view EASY = "Easy", MEDIUM = "Medium", HARD = "Hard";

    /// Any other name does nothing.
    void OnButtonClick(std::string_view difficulty);
    void SelectEasy() { Choose(EASY, 10); }
    void SelectMedium() { Choose(MEDIUM, 15); }
    void SelectHard() { Choose(HARD, 25); }
    static void SaveData(std::string_view persistentDataDifficulty);

    /// Each also carries a `CustomButton`.
    Ref<Button> easyButton, mediumButton, hardButton;
    std::string selectedDifficulty;

private:
    void EnableStep() override;
    void FrameStep() override;

    void Choose(std::string_view name, int enemyHealthMultiplier);
    Button* CurrentButton() const;
    Routine SelectSoon();
};

}  // namespace game
