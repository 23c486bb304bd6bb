/// Values that change along a line or over a life, from 0 to 1.
#pragma once

#include <array>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/color.hpp"
#include "engine/core/maths.hpp"

namespace engine {

/// Up to six keys, evenly spaced and blended linearly: `{0.f, 1.f, 0.f}` swells and shrinks. It never allocates.
template <class T>
class Ramp {
public:
    constexpr Ramp(T constant) : keys{constant}, count(1) {}
    constexpr Ramp(std::initializer_list<T> values) : count(values.size()) {
        if (count == 0 || count > keys.size()) throw std::length_error("A ramp takes one to six keys");
        std::copy(values.begin(), values.end(), keys.begin());
    }

    constexpr T At(float t) const {
        const float place = Clamp01(t) * static_cast<float>(count - 1);
        const auto index = static_cast<std::size_t>(place);
        return index + 1 < count ? Lerp(keys[index], keys[index + 1], place - static_cast<float>(index)) : keys[index];
    }
    constexpr std::size_t KeyCount() const { return count; }

private:
    std::array<T, 6> keys{};
    std::size_t count;
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

/// From a colour to nothing.
constexpr Gradient FadeOut(Color color = Color::White()) { return {color, color.WithAlpha(0.f)}; }

}  // namespace engine
