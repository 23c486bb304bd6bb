/// Turns a recipe into a finished clip.
#pragma once

#include "recipe.hpp"

namespace synth {

/// Every clip starts and ends at zero and peaks at the same level: the balance is set in assets/data/sounds.json.
/// Throws when the clip would be silent, or would end before the recipe's last note begins.
Stereo RenderEffect(const Recipe& recipe);

}  // namespace synth
