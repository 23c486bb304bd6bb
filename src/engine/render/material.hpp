/// How a picture is put on the screen: a shader's name and its parameters. Every renderer has a material of its own.
/// The parameters travel with the vertices, so different materials still share a draw call.
#pragma once

#include <string_view>

#include "engine/core/color.hpp"
#include "engine/core/vec2.hpp"

namespace engine {

struct Material {
    /// "Sprites/Default": takes the scene's light.
    static constexpr Material Lit() { return {}; }
    /// "Sprites/Unlit": shows its own colours, as warnings and texts should.
    static constexpr Material Unlit() { return {.shaderName = "Sprites/Unlit", .lit = 0.f}; }
    /// "Sprites/Additive": glows. Below 1 it also covers a little, which keeps its hue on bright ground.
    static constexpr Material Additive(float amount = 1.f) {
        return {.shaderName = "Sprites/Additive", .lit = 0.f, .additive = amount};
    }
    /// "Sprites/Wind": the top of the picture sways by so many world units, the pivot stays.
    static constexpr Material Wind(float sway = 0.15f) { return {.shaderName = "Sprites/Wind", .sway = sway}; }
    /// "Sprites/Master" and "Sprites/EnemyShader": for figures, which never sink fully into the dark.
    static constexpr Material Master() { return {.shaderName = "Sprites/Master", .lit = 0.25f}; }
    static constexpr Material EnemyShader() { return {.shaderName = "Sprites/EnemyShader", .lit = 0.5f}; }

    /// The fields below by their names in the shader, such as "_HitEffectAmount". Throw on an unknown name.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec2 value);
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    Vec2 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    std::string_view shaderName = "Sprites/Default";
    /// Multiplies the renderer's colour.
    Color color;
    /// From 0 to 1: how much the scene's light matters.
    float lit = 1.f;
    /// From 0 (covers what is below) to 1 (only adds light).
    float additive = 0.f;
    float sway = 0.f;

    /// A wobble: so many waves across the picture, travelling in a direction, as high as a fraction of its size.
    float distorsionScale = 0.f;
    Vec2 distorsionDirection;
    float distorsionStrength = 0.f;
    /// A rim around the figure; 0.01 is a fine line. The parts of a sorting group share one rim.
    Color outlineColor;
    float outlineThickness = 0.f;
    /// At amount 1 the picture is a silhouette in this colour. Above 1 the colour lets the drawing show through.
    Color hitEffectColor;
    float hitEffectAmount = 0.f;
    /// The most of that amount that shows.
    float hitEffectLimit = 1.f;
    /// Holes eat the picture, all of it at amount 1. A larger scale makes them finer; their edges are coloured.
    float dissolveScale = 0.f;
    float dissolveAmount = 0.f;
    float dissolveOutlineThickness = 0.f;
    Color dissolveOutlineColor;
};

}  // namespace engine
