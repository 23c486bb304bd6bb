/*
 * Puts together what the arena scenes share and returns references to the parts that a director
 * needs. Each part is made before those that refer to it: the player before its camera and bars,
 * the canvases before the pause that hides them.
 */
#include "content/scenes/fight.hpp"

#include "content/arena/arena.hpp"
#include "content/enemies/enemies.hpp"
#include "content/hud/hud.hpp"
#include "content/player/player.hpp"
#include "content/run_menu/debug_panel.hpp"
#include "content/run_menu/run_menu.hpp"
#include "content/scenes/services.hpp"
#include "content/ui/settings_screen.hpp"
#include "content/ui/touch_controls.hpp"
#include "game/player/character_health.hpp"
#include "game/player/dash.hpp"
#include "game/player/movement.hpp"

namespace content {

Fight AddFight(Scene& scene) {
    Fight fight;
    AddServices(scene);
    // Compared with the name under which `RegisterScenes` registers the boss fight, so the two
    // must change together.
    AddArena(scene, Scene::ActiveName() == "Boss" ? Sky::Eclipse : Sky::Moonlit);
    AddActorPools(scene);
    AddEnemyPools(scene);
    AddCombatPools(scene);

    Object& player = AddPlayer(scene);
    fight.player = player;
    AddFightCamera(scene).target = player;

    fight.hud = AddHud(scene);
    player.Require<CharacterHealth>().healthBar = fight.hud.healthBar;
    player.Require<Movement>().staminaBar = fight.hud.staminaBar;

    const TouchControls touch = AddTouchControls(scene);
    fight.moveStick = touch.move;
    fight.dashStick = touch.dash;

    Object& settings = AddPauseMenu(scene).Host();
    // The pause is made first, as the run menu takes it as an argument.
    fight.menu = AddRunMenu(scene, AddPlayerPause(scene, settings, {fight.hud.canvas, touch.canvas.Require<Canvas>()}));
    AddDebugPanel(scene).dashScript = player.Require<Dash>();
    return fight;
}

}  // namespace content
