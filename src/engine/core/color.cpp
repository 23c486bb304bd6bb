/*
 * Converts between RGB and HSV, with hue as a fraction of the full circle; alpha is lost on the
 * way to HSV and comes back as 1.
 */
#include "engine/core/color.hpp"

#include "engine/core/maths.hpp"

namespace engine {

Hsv ToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float spread = value - std::min({color.r, color.g, color.b});
    // Greys have no hue, and would divide by zero below.
    if (spread == 0.f) return {0.f, 0.f, value};

    // Magenta (1, 0, 1) gives -1, which wraps to 5 and becomes hue 5/6.
    const float sixths = value == color.r   ? (color.g - color.b) / spread
                         : value == color.g ? (color.b - color.r) / spread + 2.f
                                            : (color.r - color.g) / spread + 4.f;
    return {(sixths < 0.f ? sixths + 6.f : sixths) / 6.f, spread / value, value};
}

Color FromHsv(Hsv hsv) {
    const auto channel = [hsv](float offset) {
        const float sixths = std::fmod(offset + hsv.hue * 6.f, 6.f);
        return hsv.value * (1.f - hsv.saturation * Clamp01(std::min(sixths, 4.f - sixths)));
    };
    return {channel(5.f), channel(3.f), channel(1.f), 1.f};
}

}  // namespace engine
