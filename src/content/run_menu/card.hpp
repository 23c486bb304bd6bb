/// The look of an item card. The higher its tier, the more it shines.
#pragma once

#include "content/prelude.hpp"

namespace content {

void BuildItemCard(Object& card);

}  // namespace content
