/// The colours of the ink and of what it does.
#pragma once

#include "content/prelude.hpp"

namespace content::EnemyColors {

inline constexpr Color ink = Color::Hex(0x0d0b1a);
inline constexpr Color paleInk = Color::Hex(0x3a2d5c);
inline constexpr Color violet = Color::Hex(0xa585ff);
inline constexpr Color amber = Color::Hex(0xffb347);
/// Of whatever hurts the player, and of nothing else.
inline constexpr Color harm = Color::Hex(0xff4057);
inline constexpr Color ice = Color::Hex(0xb8ecff);
/// The rim of a figure that has just taken a blow.
inline constexpr Color struck = Color::Hex(0xe4dcff);

}  // namespace content::EnemyColors
