/// All that the event "endRun" tells about a run. assets/data/privacy.html describes it to the player: keep it true.
#pragma once

#include "engine/core/json.hpp"
#include "game/run/game_settings.hpp"

namespace game {

Json::Members EndRunParameters(const GameSettings& run);

}  // namespace game
