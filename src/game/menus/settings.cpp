/*
 * Copies values between the save file and the widgets of the panel. Enabling the panel fills the
 * widgets from the file; closing it or resuming the game writes them back and passes the volumes
 * on to the audio manager.
 */
#include "game/menus/settings.hpp"

#include "game/flow/game_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/persistent_data.hpp"
#include "game/widgets/ui_element_selector.hpp"

namespace game {
namespace {

// Ties a toggle to its saved flag through member pointers, so that loading and saving walk the
// same table and a new switch needs one new row.
struct Switch {
    Ref<Toggle> Settings::*toggle;
    bool PersistentData::*saved;
};

constexpr Switch switches[] = {
    {&Settings::tutorialToggle, &PersistentData::showTutorial},
    {&Settings::performanceModeToggle, &PersistentData::performanceMode},
    {&Settings::adaptiveDashToggle, &PersistentData::adaptiveDash},
};

}  // namespace

void Settings::EnableStep() {
    const PersistentData data = PersistentDataManager::Load();
    // Set without notifying, so that filling the panel does not count as a change.
    musicVolumeSlider->SetValueWithoutNotify(data.musicVolume);
    soundEffectVolumeSlider->SetValueWithoutNotify(data.soundEffectVolume);
    for (const Switch& each : switches) {
        if (Toggle* toggle = this->*each.toggle) toggle->SetOnWithoutNotify(data.*each.saved);
    }
    StartRoutine(UiElementSelector::SelectFirstElement(Host()));
}

void Settings::ChangeSettings() {
    // Starts from the stored data, so that whatever this panel lacks keeps its saved value.
    PersistentData data = PersistentDataManager::Load();
    data.musicVolume = musicVolumeSlider->Value();
    data.soundEffectVolume = soundEffectVolumeSlider->Value();
    for (const Switch& each : switches) {
        if (const Toggle* toggle = this->*each.toggle) data.*each.saved = toggle->IsOn();
    }
    PersistentDataManager::Save(data);
    ApplyVolumes();
}

void Settings::ApplyVolumes() const {
    if (const Object* audio = FindObject("AudioManager")) {
        audio->Require<AudioManager>().UpdateVolume(musicVolumeSlider->Value(), soundEffectVolumeSlider->Value());
    }
}

void Settings::CloseSettingsMenu() {
    ChangeSettings();
    CloseScreen(Host(), gameObjectsToActivate);
}

void Settings::PlayerResume() {
    ChangeSettings();
    GameManager::Instance->PlayerResume();
}

void Settings::GoToMainMenu() { GameManager::Instance->GoToMainMenu(); }

}  // namespace game
