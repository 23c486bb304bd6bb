/// What the entries of the main menu do.
#pragma once

#include "game/widgets/object_switch.hpp"

namespace game {

/// The addresses that lead out of the game. Those of the store lack only the game's id at their end.
struct OutsideLinks {
    std::string storeClient;
    std::string storeWeb;
    std::string community;
    std::string socialMedia;
};

class MainMenuButtons : public Component {
public:
    void Play();
    /// Forward into the run set-up, or back from it.
    void ActivateObjects(bool forward);
    void PlayTutorial();
    void OpenControls();
    void OpenSettingsMenu() { Open(*settingsMenu); }
    void OpenAchievementsMenu() { Open(*achievementsMenu); }
    void OpenLeaderboardMenu() { Open(*leaderboardMenu); }
    void Quit();

    void OpenDiscord();
    void OpenInstagram();
    /// In the store's client, or on the web where there is none.
    void OpenSteamWishlist();

    Ref<Object> achievementsMenu, settingsMenu, controlsMenu, controlsMobileMenu, leaderboardMenu;
    /// Hidden while a sub-menu is open.
    ObjectGroup menuObjectsToDeactivate;
    /// Shown and hidden when the run set-up starts.
    ObjectGroup objectsToActivate, objectsToDeactivate;
    std::string steamAppId;
    OutsideLinks links;

private:
    void EnableStep() override;
    void Open(Object& subMenu);
};

}  // namespace game
