/// The effects that belong to the hero rather than to a hit.
#pragma once

#include "content/prelude.hpp"

namespace content {

Template DashLine();
Template DashArrival();
Template LevelUpBurst();
/// The puff in which one character turns into another.
Template SwitchPuff();
/// The storm that follows whoever carries the Fist of God.
Template Rainfall();

}  // namespace content
