/// Colours with straight alpha. Components are usually 0 to 1, but nothing here limits them.
#pragma once

#include <cstdint>

namespace engine {

// The default is opaque white, which leaves a colour unchanged when multiplied with it.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        // 0xFF8000 gives 1, about 0.502 and 0. Bits above the lowest 24 are ignored, so alpha
        // comes only from the parameter.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255.f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    // Alpha is added too and nothing is clamped: two opaque colours sum to an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha as well: opaque white times 0.5 is a half-transparent grey. Follow with
    // `WithAlpha` to change the brightness alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// All three from 0 to 1.
struct Hsv {
    // A fraction of the circle: 0 is red, 1/3 green, 2/3 blue.
    float hue = 0.f;
    float saturation = 0.f;
    float value = 0.f;
};

Hsv ToHsv(Color color);
Color FromHsv(Hsv hsv);

}  // namespace engine
