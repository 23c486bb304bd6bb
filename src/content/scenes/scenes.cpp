/*
 * Maps each scene's name to the function that fills it. The wave and endless scenes hand the
 * result of `AddFight` to a director, while the boss fight places its enemy itself.
 */
#include "content/scenes/scenes.hpp"

#include "content/enemies/enemies.hpp"
#include "content/main_menu/main_menu.hpp"
#include "content/run_menu/run_menu.hpp"
#include "content/tutorial/lesson.hpp"
#include "content/waves/waves.hpp"

namespace content {
namespace {

void BuildBossFight(Scene& scene) {
    const Fight fight = AddFight(scene);
    // The boss rises in the very middle, so the player comes in below.
    fight.player->SetPosition({0.f, -9.f});
    const Object& boss = scene.Add(EnemyTemplate("EnemyMaya"));
    // `AddFight` knows only the HUD and touch canvases, so the boss's own canvas is added to the
    // hidden ones here.
    HideInMenus(*fight.menu, boss.Child("BossCanvas")->Require<Canvas>());
}

}  // namespace

void RegisterScenes() {
    Scene::Register("MainMenu", BuildMainMenu);
    Scene::Register("Game", [](Scene& scene) { AddWaveDirector(scene, AddFight(scene)); });
    Scene::Register("Boss", BuildBossFight);
    Scene::Register("EndlessGame", [](Scene& scene) { AddEndlessDirector(scene, AddFight(scene)); });
    Scene::Register("Tutorial", BuildLesson);
}

}  // namespace content
