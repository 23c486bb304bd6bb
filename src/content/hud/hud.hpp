/// What stands over the fight: level, health and stamina in the top left corner, and the wave or the kills on top.
#pragma once

#include "content/ui/theme.hpp"
#include "game/actors/bar.hpp"

namespace content {

/// The parts that the player and the directors write to.
struct Hud {
    Ref<Canvas> canvas;
    /// The level ring and the bars in the top left corner.
    Ref<UiRect> corner;
    Ref<Bar> healthBar, staminaBar;
    /// Empty outside the scene "Game".
    Ref<Text> waveLabel, waveTimer;
    /// Empty outside the scene "EndlessGame".
    Ref<Text> killCount, enemiesAlive;
};

Hud AddHud(Scene& scene);

/// What stands over the fight keeps its share of the window's height on a squarer window, which has room to spare
/// above and below, as far as the top row has room across. Its object grows about its pivot.
class GrowsOnSquarerScreens : public Component {
    void LateStep() override;
};

}  // namespace content
