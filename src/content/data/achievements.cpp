/*
 * Turns each row of achievements.json into an asset filed under its weapon's name, and checks the
 * total once all rows are read.
 */
#include "content/data/achievements.hpp"

#include "content/data/data_file.hpp"
#include "game/flow/weapon_achievements.hpp"

namespace content {
namespace {

void ReadAchievement(JsonReader& row) {
    const WeaponType weapon = row.Lookup("weapon", WeaponTypeNamed);
    // The weapon alone decides which kind of achievement is made; the row adds only its looks and
    // texts.
    std::unique_ptr<Achievement> achievement = MakeAchievement(weapon);
    achievement->sprite = row.Lookup("sprite", Sprites::Get);
    achievement->title = row.String("title");
    achievement->description = row.String("description");
    // Adopting gives up the pointer, so every field is set before.
    Resources::Adopt("Achievements/" + WeaponTypeName(weapon), std::move(achievement));
}

}  // namespace

void LoadAchievements() {
    ReadDataFile("achievements.json", [](JsonReader& file) {
        file.Each("achievements", ReadAchievement);
        if (AllAchievements().size() != weaponTypeCount) file.Fail("achievements", "every weapon needs one");
    });
}

std::vector<Achievement*> AllAchievements() { return Resources::LoadAll<Achievement>("Achievements"); }

}  // namespace content
