/// The twelve waves and the endless bag of waves.json, and the directors that play them.
#pragma once

#include "content/scenes/fight.hpp"

namespace content {

/// After the enemies are loaded.
void LoadWaves();

void AddWaveDirector(Scene& scene, const Fight& fight);
void AddEndlessDirector(Scene& scene, const Fight& fight);

}  // namespace content
