/// Smooth gradients over the whole view, built from coloured quads so that they need no shader of their own.
#pragma once

#include "engine/render/draw_list.hpp"

namespace engine {

struct Vignette;

void AddVignette(DrawList& list, const Vignette& vignette);
/// The ambient light and all point lights that reach into the view, at half their strength.
void AddHalfLight(DrawList& list);

}  // namespace engine
