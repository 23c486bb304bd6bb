#include "content/scenes/fight.hpp"

#include "content/arena/arena.hpp"
#include "content/enemies/enemies.hpp"
#include "content/hud/hud.hpp"
#include "content/player/player.hpp"
#include "content/scenes/services.hpp"
#include "game/player/character_health.hpp"
#include "game/player/movement.hpp"

namespace content {

Fight AddFight(Scene& scene) {
    Fight fight;
    AddServices(scene);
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
    return fight;
}

}  // namespace content
