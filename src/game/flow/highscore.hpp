/// The ranked board, as the end of an endless run writes it and the main menu reads it. A score is a kill count.
#pragma once

namespace game::Highscore {

inline constexpr const char* board = "Highscore";

// The members of an entry's metadata, all texts.
inline constexpr const char* levelKey = "Level";
inline constexpr const char* weaponKey = "Weapon";
inline constexpr const char* characterKey = "Character";

}  // namespace game::Highscore
