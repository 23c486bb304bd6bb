/// The four things that the player's weapons send flying.
#pragma once

#include "content/prelude.hpp"

namespace content {

void AddProjectilePools(Object& pools);

}  // namespace content
