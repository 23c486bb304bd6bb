/// The row of tabs along the top of a panel.
#pragma once

#include "content/ui/theme.hpp"

namespace content {

struct Tab {
    std::string title;
    Ref<Object> page;
};

/// Shows the first page and hides the others. The buttons are named like "StatsTab".
void AddTabBar(Object& panel, const std::vector<Tab>& tabs);

}  // namespace content
