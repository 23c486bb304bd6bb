/// The three pages behind the tabs of the run menu.
#pragma once

#include "content/ui/theme.hpp"
#include "game/menus/panels/damage_panel.hpp"
#include "game/menus/panels/item_grid.hpp"
#include "game/menus/panels/stats_field.hpp"

namespace content {

StatsFieldPanel& AddStatsPage(Object& panel, const Placement& placement);
ItemGrid& AddItemsPage(Object& panel, const Placement& placement);
DamagePanel& AddDamagePage(Object& panel, const Placement& placement);

}  // namespace content
