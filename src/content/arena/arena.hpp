/// The place where all fights happen: a moonlit meadow that ink is swallowing.
#pragma once

#include "content/prelude.hpp"

namespace content {

enum class Sky { Moonlit, Eclipse };

/// Adds the ground, its grass with the "FlowField", the border, the light and the "Postprocessing". The scene brings
/// the camera and the player. All that the rules never see is left out of a run without a picture.
void AddArena(Scene& scene, Sky sky = Sky::Moonlit);

/// A child from which ink wells and trails its parent, in a square of that side. Off in performance mode.
Object& AddInkWake(Object& parent, float side);

}  // namespace content
