/*
 * Computes the easing curves from `t` and from `rest`, the part still to go.
 */
#include "engine/scene/ease.hpp"

#include "engine/core/maths.hpp"

namespace engine {

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    const float rest = 1.f - t;
    constexpr float overshoot = 1.70158f;  // ten per cent past the end

    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.f - rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.f - rest * rest * rest;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(pi * t);
        // Passes 1 as soon as `overshoot * t` exceeds `rest`, from about t = 0.37. At 0.5 it gives
        // about 1.088.
        case Ease::OutBack: return 1.f - rest * rest * (rest - overshoot * t);
    }
    return t;
}

}  // namespace engine
