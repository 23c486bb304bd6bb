/// The bubble that explains a stat or an item.
#pragma once

#include "content/ui/theme.hpp"

namespace content {

/// Marks the rectangle that the tooltips below it stay within: a page, which leaves out the tabs and the column beside.
class TooltipRoom : public Component {};

/// A hidden child "Tooltip" of `parent`, as large as its text. It stands level with `row`, on the side of it that has
/// more room within the `TooltipRoom` above it, so that it hides neither the row nor a finger on it.
Object& AddTooltip(Object& parent, Object& row);

}  // namespace content
