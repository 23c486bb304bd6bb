#include "content/scenes/scenes.hpp"

#include "content/main_menu/main_menu.hpp"
#include "content/scenes/fight.hpp"

namespace content {

void RegisterScenes() {
    Scene::Register("MainMenu", BuildMainMenu);
    Scene::Register("Game", AddFight);
    Scene::Register("Boss", AddFight);
    Scene::Register("EndlessGame", AddFight);
    Scene::Register("Tutorial", AddFight);
}

}  // namespace content
