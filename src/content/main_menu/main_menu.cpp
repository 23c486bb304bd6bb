/*
 * Assembles the menu scene and links its screens, which otherwise know nothing of one another. Two
 * kinds of links are made: sub-menus that replace the title and bring it back on closing, and a
 * chain of set-up steps from title to character, weapon and difficulty, with links back for the
 * way out. Links are lists of objects to switch on or off, so the screens at both ends must exist
 * first. The consent screen comes before all of them and holds the start screen back.
 */
#include "content/main_menu/main_menu.hpp"

#include "content/main_menu/achievements_screen.hpp"
#include "content/main_menu/clearing.hpp"
#include "content/main_menu/consent_screen.hpp"
#include "content/main_menu/controls_screens.hpp"
#include "content/main_menu/leaderboard_screen.hpp"
#include "content/main_menu/stages.hpp"
#include "content/main_menu/title_screen.hpp"
#include "content/player/player.hpp"
#include "content/scenes/services.hpp"
#include "content/ui/settings_screen.hpp"
#include "content/ui/theme.hpp"
#include "game/flow/login.hpp"
#include "game/menus/main_menu/parallex_effect.hpp"

namespace content {
namespace {

CameraRig& AddCamera(Scene& scene, Object& hero) {
    Object& camera = scene.Add("Camera");
    camera.Add<StartCamera>();
    auto& rig = camera.Add<CameraRig>(Framings::mainMenu.size);
    rig.target = hero;
    // The clearing subtracts this same offset, so both must use one framing, or the distant layers
    // would be shifted at rest.
    rig.targetOffset = Framings::mainMenu.offset;
    // No damping, so the rig follows without lag.
    rig.damping = 0.f;
    return rig;
}

void AddSubMenus(Scene& scene, const TitleScreen& title) {
    // Links both ways at once: it gives the screen the title's objects to restore, and returns the
    // screen's own object for the menu to open.
    const auto returningToTitle = [&](auto& screen) -> Object& {
        screen.gameObjectsToActivate = title.objects;
        return screen.Host();
    };
    MainMenuButtons& menu = title.menu;
    menu.menuObjectsToDeactivate = title.objects;
    menu.controlsMenu = returningToTitle(AddControlsScreen(scene));
    menu.controlsMobileMenu = returningToTitle(AddMobileControlsScreen(scene));
    menu.settingsMenu = returningToTitle(AddSettingsScreen(scene));
    menu.achievementsMenu = returningToTitle(AddAchievementsScreen(scene));
    menu.leaderboardMenu = returningToTitle(AddLeaderboardScreen(scene));
}

void AddRunSetUp(Scene& scene, const TitleScreen& title, CameraRig& camera, CharacterSwitcher& hero) {
    // All three steps are built before any linking, as each needs its neighbours.
    CharacterSelection& character = AddCharacterStage(scene, camera, hero);
    WeaponSelection& weapon = AddWeaponStage(scene, camera);
    DifficultySelection& difficulty = AddDifficultyStage(scene, camera);

    // Starting a run hides the same objects as opening a sub-menu does, but through a list of its
    // own, so a change to the title's objects must reach both.
    title.menu.objectsToDeactivate = title.objects;
    title.menu.objectsToActivate = {character.Host()};

    character.mainMenuButtons = title.menu;
    character.objectsToDeactivate = {character.Host()};
    character.objectsToActivate = {weapon.Host()};

    weapon.characterSelection = character;
    weapon.objectsToDeactivate = {weapon.Host()};
    weapon.objectsToActivate = {difficulty.Host()};

    // There is no list of objects to activate here: this step ends by starting the game, and just
    // needs the way back.
    difficulty.weaponSelection = weapon;
}

}  // namespace

void BuildMainMenu(Scene& scene) {
    AddServices(scene);
    scene.Add("Login").Add<Login>();
    CharacterSwitcher& hero = AddMenuHero(scene);
    // Follows the root of the hero, since the switcher may sit on a child.
    CameraRig& camera = AddCamera(scene, hero.Host().Root());
    AddClearing(scene);

    const TitleScreen title = AddTitleScreen(scene);
    AddSubMenus(scene, title);
    AddRunSetUp(scene, title, camera, hero);

    // Switched off until the player agrees, when the popup turns it on. This comes after the
    // screens are linked, so they are built while it is still active.
    title.startScreen.SetActive(false);
    AddConsentScreen(scene).gameObjectsToActivate = {title.startScreen};
    AddCurtain(scene);
}

}  // namespace content
