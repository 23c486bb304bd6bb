/// The scene "MainMenu": the hero in a moonlit clearing, and every screen that comes before a run.
#pragma once

#include "content/prelude.hpp"

namespace content {

void BuildMainMenu(Scene& scene);

}  // namespace content
