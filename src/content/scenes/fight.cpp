#include "content/scenes/fight.hpp"

#include "content/arena/arena.hpp"
#include "content/hud/hud.hpp"
#include "content/scenes/services.hpp"

namespace content {

void AddFight(Scene& scene) {
    AddServices(scene);
    AddArena(scene, Scene::ActiveName() == "Boss" ? Sky::Eclipse : Sky::Moonlit);
    AddActorPools(scene);
    AddFightCamera(scene);
    AddHud(scene);
}

}  // namespace content
