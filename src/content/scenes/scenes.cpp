#include "content/scenes/scenes.hpp"

#include "content/scenes/fight.hpp"
#include "content/scenes/services.hpp"

namespace content {

void RegisterScenes() {
    Scene::Register("MainMenu", AddServices);
    Scene::Register("Game", AddFight);
    Scene::Register("Boss", AddFight);
    Scene::Register("EndlessGame", AddFight);
    Scene::Register("Tutorial", AddFight);
}

}  // namespace content
