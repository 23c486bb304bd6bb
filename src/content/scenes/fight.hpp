/// What all scenes in the arena share: the meadow, the player, the pools, the HUD and the in-run menus.
#pragma once

#include "content/hud/hud.hpp"
#include "engine/ui/on_screen.hpp"
#include "game/menus/in_game_menu.hpp"

namespace content {

/// The parts that a scene wires to its own director.
struct Fight {
    Ref<Object> player;
    Hud hud;
    Ref<InGameMenu> menu;
    Ref<OnScreenJoystick> moveStick, dashStick;
};

Fight AddFight(Scene& scene);

}  // namespace content
