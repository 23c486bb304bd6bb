/*
 * Builds two separate `Settings` components, each on a canvas of its own and with the same five
 * rows. `AddRows` gives the component its sliders and toggles and leads their events back to its
 * methods, so both menus change settings the same way. They differ in how they are left: one
 * closes as a sub-menu, the other resumes the fight or goes to the main menu.
 */
#include "content/ui/settings_screen.hpp"

#include "content/input_bindings.hpp"
#include "content/ui/setting_rows.hpp"

namespace content {
namespace {

// The dialog pads its column by 64 on each side, so 900 + 128 = 1028 leaves exactly the width of a
// row.
constexpr float panelWidth = settingRowWidth + 128.f;

void AddRows(Object& panel, Settings& settings) {
    settings.musicVolumeSlider = AddSliderRow(panel, "MusicVolume", "Music");
    settings.soundEffectVolumeSlider = AddSliderRow(panel, "EffectVolume", "Effects");
    settings.adaptiveDashToggle =
        AddToggleRow(panel, "AdaptiveDash", "Adaptive dash", "A light flick of the stick makes a short dash.");
    settings.performanceModeToggle =
        AddToggleRow(panel, "PerformanceMode", "Performance mode", "Fewer effects, from the next run on.");
    settings.tutorialToggle =
        AddToggleRow(panel, "TutorialCards", "Tutorial cards", "Explains the game during the first wave.");

    // A slider sends many values while it is dragged. Each one is applied at once so that it can
    // be heard, but `ChangeSettings` waits until the slider has settled.
    for (Slider* slider : {settings.musicVolumeSlider, settings.soundEffectVolumeSlider}) {
        slider->onValueChanged.Subscribe(settings, [&settings](float) { settings.ApplyVolumes(); });
        slider->onSettled.Subscribe(settings, &Settings::ChangeSettings);
    }
    // A toggle has no values in between, so each change goes straight to `ChangeSettings`.
    for (Toggle* toggle : {settings.adaptiveDashToggle, settings.performanceModeToggle, settings.tutorialToggle}) {
        toggle->onValueChanged.Subscribe(settings, [&settings](bool) { settings.ChangeSettings(); });
    }
    // A sample at the new volume.
    CustomButton& feedback = settings.soundEffectVolumeSlider->Host().Require<CustomButton>();
    // Subscribed after the handler that calls `ApplyVolumes`, which has to run first if the sample
    // is to have the new volume.
    settings.soundEffectVolumeSlider->onValueChanged.Subscribe(feedback, [&feedback](float) { feedback.PlaySound(); });
}

// The canvas is switched off before `Settings` is added and before the rows exist, so nothing
// shows while the menu is being put together.
Settings& AddHiddenCanvas(Scene& scene, Symbol name) {
    Object& canvas = AddCanvas(scene, name, CanvasOrder::subMenu);
    canvas.SetActive(false);
    return canvas.Add<Settings>();
}

}  // namespace

Settings& AddSettingsScreen(Scene& scene) {
    Settings& settings = AddHiddenCanvas(scene, "SettingsMenu");
    Object& panel = AddDialog(settings.Host(), "Settings", panelWidth);
    AddRows(panel, settings);
    AddCloseButton(panel, [&settings] { settings.CloseSettingsMenu(); });
    return settings;
}

Settings& AddPauseMenu(Scene& scene) {
    Settings& settings = AddHiddenCanvas(scene, "PauseMenu");
    Object& panel = AddDialog(settings.Host(), "Paused", panelWidth);

    // The footer is built before the rows, because the first control is the one that gets selected.
    Object& footer = AddFooter(panel);
    const Placement size = Placement::Sized({330.f, buttonSize.y});
    AddButton(
        footer, "Resume", "Resume", [&settings] { settings.PlayerResume(); }, size);
    AddButton(
        footer, "MainMenu", "Main Menu", [&settings] { settings.GoToMainMenu(); }, size);
    AddRows(panel, settings);
    // Any other control bound to the back action, such as a button on a gamepad, does resume.
    // After Escape the menu stays open and the player leaves it by one of the footer's buttons.
    OnBack(settings.Host(), [&settings] {
        // Escape is the pause key too, and pause is no toggle: a second, nervous press must not restart the fight.
        if (Bound(Action::Back).ActiveControl() != Control::KeyEscape) settings.PlayerResume();
    });
    return settings;
}

}  // namespace content
