/*
 * Fills the achievements screen with one row for each achievement held by the
 * `AchievementManager`, and starts the selection of its first element on each enabling. Whether a
 * row appears as earned is asked of the achievement while `Prepare` builds the list.
 */
#include "game/menus/achievements.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/achievement_manager.hpp"
#include "game/menus/parts.hpp"
#include "game/widgets/ui_element_selector.hpp"

namespace game {

void FillAchievementEntry(Object& entry, Sprite sprite, const std::string& title, const std::string& description) {
    // The parts are looked up by name, so renaming one in a template needs the same change here.
    Image& image = PartOf(entry, "AchievementImage").Require<Image>();
    image.sprite = sprite;
    image.color = Color::Hex(0xacd9e0);
    image.preserveAspect = true;
    PartOf(entry, "AchievementInformation/AchievementTitle").Require<Text>().text = title;
    PartOf(entry, "AchievementInformation/AchievementDescription").Require<Text>().text = description;
}

void Achievements::EnableStep() { StartRoutine(UiElementSelector::SelectFirstElement(Host())); }

void Achievements::Prepare() {
    for (const Ref<Achievement>& achievement : AchievementManager::Instance->achievements) {
        const bool achieved = achievement->CheckIfAlreadyAchieved();
        // A locked row hides its picture and title but keeps the description.
        FillAchievementEntry(Instantiate(listRowTemplate, *listContainer),
                             achieved ? achievement->sprite : lockedSprite, achieved ? achievement->title : "Locked",
                             achievement->description);
    }
}

}  // namespace game
