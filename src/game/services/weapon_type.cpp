/*
 * Converts weapon types to their saved names and back through one table, where a name's index is
 * its enum value.
 */
#include "game/services/weapon_type.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/format.hpp"

namespace game {
namespace {

// Keep the order of the enum. A changed spelling makes the old name in existing saves unknown.
constexpr std::array<std::string_view, weaponTypeCount> names{"LASERSCHWERT", "SCYTHE",      "SHURIKEN",    "SPEAR",
                                                              "RAPIER",       "FAUSTGOTTES", "FLAMETHROWER"};

}  // namespace

// Indexes without a check, so the value must be one of the enumerators.
std::string WeaponTypeName(WeaponType type) { return std::string(names[static_cast<std::size_t>(type)]); }

WeaponType WeaponTypeNamed(std::string_view name) {
    if (const std::optional<WeaponType> type = FindWeaponType(name)) return *type;
    throw std::out_of_range(engine::Format("no weapon type named {}", name));
}

std::optional<WeaponType> FindWeaponType(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // "SPEAR" is at index 3, which is `WeaponType::SPEAR`.
    return static_cast<WeaponType>(found - names.begin());
}

}  // namespace game
