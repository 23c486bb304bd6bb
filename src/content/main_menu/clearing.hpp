/// The backdrop of the menu: a clearing below the town, with the hero's feet at the origin.
#pragma once

#include "content/prelude.hpp"

namespace content {

void AddClearing(Scene& scene);

}  // namespace content
