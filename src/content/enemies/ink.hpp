/// What is left of an enemy: its shape dissolves, ink flies, and a stain fades on the ground.
#pragma once

#include "content/prelude.hpp"
#include "engine/render/sprite.hpp"

namespace content {

/// `center` and `radius` are those of the body before it is scaled.
void BurstIntoInk(Sprite figure, Vec2 feet, Vec2 scale, Vec2 center, float radius);

}  // namespace content
