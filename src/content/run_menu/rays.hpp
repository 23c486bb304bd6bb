/// A slowly turning halo of rays, for what is rare or won.
#pragma once

#include "content/ui/theme.hpp"

namespace content {

void AddRays(Object& parent, const Placement& placement, Color color, float degreesPerSecond);

}  // namespace content
