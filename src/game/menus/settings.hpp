/// The settings panel, of the main menu and of the pause alike. The save file is its only memory.
#pragma once

#include "engine/ui/slider.hpp"
#include "game/widgets/object_switch.hpp"

namespace game {

class Settings : public Component {
public:
    /// Stores what the panel shows and applies the volumes.
    void ChangeSettings();
    /// Makes the sliders' volumes heard without storing them.
    void ApplyVolumes() const;
    void CloseSettingsMenu();
    void PlayerResume();
    /// Stores nothing.
    void GoToMainMenu();

    ObjectGroup gameObjectsToActivate;
    Ref<Slider> musicVolumeSlider;
    Ref<Slider> soundEffectVolumeSlider;
    /// A panel that lacks one of these neither shows nor changes that switch.
    Ref<Toggle> adaptiveDashToggle, performanceModeToggle, tutorialToggle;

private:
    /// Loads every time, because the game itself changes the tutorial switch between two pauses.
    void EnableStep() override;
};

}  // namespace game
