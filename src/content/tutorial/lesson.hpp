/// The scene "Tutorial": the arena with a guide, an altar and nobody else.
#pragma once

#include "content/prelude.hpp"

namespace content {

void BuildLesson(Scene& scene);

}  // namespace content
