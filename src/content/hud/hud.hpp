/// What stands over the fight: level, health and stamina in the top left corner, and the wave or the kills on top.
#pragma once

#include "content/ui/theme.hpp"
#include "game/actors/bar.hpp"

namespace content {

/// The parts that the player and the directors write to.
struct Hud {
    Ref<Canvas> canvas;
    Ref<Bar> healthBar, staminaBar;
    /// Empty outside the scene "Game".
    Ref<Text> waveLabel, waveTimer;
    /// Empty outside the scene "EndlessGame".
    Ref<Text> killCount, enemiesAlive;
};

Hud AddHud(Scene& scene);

}  // namespace content
