/// The pooled objects of the explosive, electric and light elements.
#pragma once

#include "content/prelude.hpp"

namespace content {

void AddElementPools(Object& pools);

}  // namespace content
