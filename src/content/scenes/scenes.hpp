/// The five scenes of the game.
#pragma once

namespace content {

void RegisterScenes();

}  // namespace content
