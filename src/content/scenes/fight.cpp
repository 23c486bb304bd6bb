#include "content/scenes/fight.hpp"

#include "content/arena/arena.hpp"
#include "content/hud/hud.hpp"
#include "content/scenes/services.hpp"

namespace content {

Fight AddFight(Scene& scene) {
    Fight fight;
    AddServices(scene);
    AddArena(scene, Scene::ActiveName() == "Boss" ? Sky::Eclipse : Sky::Moonlit);
    AddActorPools(scene);
    AddFightCamera(scene);
    fight.hud = AddHud(scene);
    return fight;
}

}  // namespace content
