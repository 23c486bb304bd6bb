/*
 * Turns a sound's name into its `Sound` value by the name's position in one table. The table must
 * therefore follow the order of the enum. The assertion compares only the counts, so a new sound
 * needs its name at the matching place, not just anywhere in the list.
 */
#include "game/services/sound.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace game {
namespace {

// clang-format off
constexpr auto names = std::to_array<std::string_view>({
    "Gong", "OnHit", "Dash", "FaustGottesOnEnable", "FaustGottesOnHit1", "FaustGottesOnHit2", "FaustGottesOnHit3",
    "FaustGottesUltimate", "ScytheOnHit1", "ScytheOnHit2", "ScytheOnHit3", "ScytheOnHit4", "ScytheUltimate",
    "ShurikenOnRelease1", "ShurikenOnRelease2", "ShurikenOnHit1", "ShurikenOnHit2", "ShurikenOnHit3",
    "ShurikenOnHit4", "SpearOnRelease1", "SpearUltimateOnRelease", "SpearOnHit1", "SpearOnHit2", "SpearOnHit3",
    "SpearOnHit4", "SpearUltimate", "LaserschwertOnHit1", "LaserschwertOnHit2", "LaserschwertOnHit3",
    "LaserschwertOnHit4", "ShurikenUltimate", "Explosion", "Heal", "LevelUp", "GameStart", "Altar", "OnHover",
    "OnClick", "OnCharacterSelection", "MeteorImpactThavok", "Spawn1", "Spawn2", "Spawn3", "Spawn4", "Spawn5",
    "EnemyRangeAttack1", "EnemyRangeAttack2", "EnemyRangeAttack3", "Heartbeat1", "Heartbeat2", "Heartbeat3",
    "Lifesteal", "CharacterSwitch", "Rapier1", "Rapier2", "Rapier3", "Rapier4", "Rapier5", "Flamethrower1",
    "Flamethrower2", "Flamethrower3", "Flamethrower4", "FlamethrowerOnHit", "FlamethrowerOnHit1",
    "FlamethrowerOnHit2", "xpPickup1", "xpPickup2", "xpPickup3", "xpPickup4", "xpPickup5", "xpPickup6", "enemyDeath1",
    "enemyDeath2", "enemyDeath3", "enemyDeath4", "enemyDeath5", "beepTimer", "ticking", "itemT1", "itemT2", "itemT3",
    "itemT4", "selectItem",
});
// clang-format on
static_assert(names.size() == soundCount);

}  // namespace

Sound SoundNamed(std::string_view name) {
    // The match is exact, including case: "xpPickup1" is found, "XpPickup1" is not.
    const auto found = std::ranges::find(names, name);
    // An empty or misspelt name ends here too, and the message carries the name that was asked
    // for.
    if (found == names.end()) throw std::out_of_range("no sound named " + std::string(name));
    // The index becomes the value: "Dash" stands third, at index 2, and gives the `Sound` whose
    // value is 2.
    return static_cast<Sound>(found - names.begin());
}

}  // namespace game
