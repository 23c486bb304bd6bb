/*
 * Keeps the chosen difficulty in step across the run's settings, the save and the buttons.
 * Enabling reads the saved name and sends it through OnButtonClick like a click; each choice ends
 * in Choose, which sets the enemies' health multiplier and writes the save.
 */
#include "game/menus/set_up/difficulty_selector.hpp"

#include "engine/ui/event_system.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/persistent_data.hpp"
#include "game/widgets/custom_button.hpp"

namespace game {

void DifficultySelector::EnableStep() {
    selectedDifficulty = PersistentDataManager::Load().difficulty;
    // A save without a difficulty counts as Easy, and that is then saved. A name that matches none
    // changes nothing and has no button, hence the test before the selection.
    OnButtonClick(selectedDifficulty.empty() ? EASY : selectedDifficulty);
    if (CurrentButton()) StartRoutine(SelectSoon());
}

// Asks only after the wait, so that it never undoes a choice that was made in the meantime.
Routine DifficultySelector::SelectSoon() {
    co_await Seconds(0.25f);
    EventSystem::Select(&CurrentButton()->Host());
}

void DifficultySelector::FrameStep() {
    for (const Button* button : {easyButton, mediumButton, hardButton}) {
        CustomButton& feedback = button->Host().Require<CustomButton>();
        // The chosen difficulty stays lit when the selection moves elsewhere, so two buttons can
        // be lit at once.
        feedback.SetIndicators(button == CurrentButton() || feedback.isSelected);
    }
}

void DifficultySelector::OnButtonClick(std::string_view difficulty) {
    if (difficulty == EASY) {
        SelectEasy();
    } else if (difficulty == MEDIUM) {
        SelectMedium();
    } else if (difficulty == HARD) {
        SelectHard();
    }
}

// Medium, for example, arrives with 15, which goes to the run's settings, while only the name is
// saved.
void DifficultySelector::Choose(std::string_view name, int enemyHealthMultiplier) {
    GameSettings::Instance().setEnemyHealthMultiplier(enemyHealthMultiplier);
    selectedDifficulty = name;
    SaveData(name);
}

void DifficultySelector::SaveData(std::string_view persistentDataDifficulty) {
    // Loads first because the whole record is written back: the other saved values must survive.
    PersistentData data = PersistentDataManager::Load();
    data.difficulty = persistentDataDifficulty;
    PersistentDataManager::Save(data);
}

Button* DifficultySelector::CurrentButton() const {
    if (selectedDifficulty == EASY) return easyButton;
    if (selectedDifficulty == MEDIUM) return mediumButton;
    return selectedDifficulty == HARD ? hardButton.Get() : nullptr;
}

}  // namespace game
