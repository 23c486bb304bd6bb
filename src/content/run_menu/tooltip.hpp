/// The bubble that explains a stat or an item.
#pragma once

#include "content/ui/theme.hpp"

namespace content {

/// A hidden child "Tooltip" that is as large as its text. It stands above its parent, clear of a finger that holds it.
Object& AddTooltip(Object& parent);

}  // namespace content
