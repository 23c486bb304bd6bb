/// The effect table of sounds.json.
#pragma once

#include "content/prelude.hpp"
#include "game/services/audio_manager.hpp"

namespace content {

void LoadSounds();
const std::vector<SoundEffect>& SoundTable();

}  // namespace content
