/// The named health bars of bosses. Each is on a canvas of the boss's own, and so goes with the boss.
#pragma once

#include "content/prelude.hpp"
#include "game/actors/bar.hpp"

namespace content {

/// Floats that far above the boss's feet. While the boss is out of sight it waits at the screen's edge, and so shows
/// the way.
Bar& AddBarAboveHead(Object& boss, std::string title, float height);

/// Lies along the bottom of the screen.
Bar& AddFinalBossBar(Object& boss, std::string title);

}  // namespace content
