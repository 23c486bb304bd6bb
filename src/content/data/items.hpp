/// The item catalogue of items.json.
#pragma once

#include "content/prelude.hpp"
#include "game/run/item.hpp"

namespace content {

void LoadItems();
/// In the order of the file.
std::vector<Item*> AllItems();

}  // namespace content
