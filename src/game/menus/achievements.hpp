/// The main menu's list of all achievements, earned or still locked.
#pragma once

#include "game/run/achievement.hpp"
#include "game/widgets/object_switch.hpp"

namespace game {

/// Fills the picture, title and description of an entry of this list or of the end panel.
void FillAchievementEntry(Object& entry, Sprite sprite, const std::string& title, const std::string& description);

class Achievements : public Component {
public:
    void CloseAchievementsMenu() { CloseScreen(Host(), gameObjectsToActivate); }

    ObjectGroup gameObjectsToActivate;
    Sprite lockedSprite;
    Template listRowTemplate;
    Ref<Object> listContainer;

private:
    void EnableStep() override;
    void Prepare() override;
};

}  // namespace game
