/// The shapes in which a value travels from its start to its end.
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine, OutBack };

/// Maps 0 to 0 and 1 to 1; `OutBack` overshoots in between. `t` is limited to that range.
float Eased(Ease ease, float t);

}  // namespace engine
