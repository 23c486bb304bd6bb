/*
 * Converts weapon types to names and back by position, so the order of `names` must match the
 * values of the enum.
 */
#include "game/run/weapon.hpp"

#include <stdexcept>

namespace game {
namespace {

constexpr std::array<std::string_view, weaponTypeCount> names{"LASERSCHWERT", "SCYTHE",      "SHURIKEN",    "SPEAR",
                                                              "RAPIER",       "FAUSTGOTTES", "FLAMETHROWER"};

}  // namespace

std::string WeaponTypeName(WeaponType type) { return std::string(names[static_cast<std::size_t>(type)]); }

// Matches the exact spelling, capitals included: "SPEAR" is at index 3 and gives the type of value
// 3, while "spear" throws.
WeaponType WeaponTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::out_of_range(Format("no weapon type named {}", name));
    return static_cast<WeaponType>(found - names.begin());
}

}  // namespace game
