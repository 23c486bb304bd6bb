/// The kinds of weapon, by the names that the save file stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class WeaponType { LASERSCHWERT, SCYTHE, SHURIKEN, SPEAR, RAPIER, FAUSTGOTTES, FLAMETHROWER };
inline constexpr int weaponTypeCount = 7;

/// The value's name, as the save file stores it.
std::string WeaponTypeName(WeaponType type);
/// Throws for an unknown name.
WeaponType WeaponTypeNamed(std::string_view name);
/// None for an unknown name.
std::optional<WeaponType> FindWeaponType(std::string_view name);

}  // namespace game
