/// The rings around the player: the three that act on enemies, and the one that shows Vessamine's buff.
#pragma once

#include "content/prelude.hpp"

namespace content {

void AddAuras(Object& player);

}  // namespace content
