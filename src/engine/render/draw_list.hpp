/// Collects quads in the order in which they cover each other. Their looks are part of their vertices, so a long
/// run of them takes one draw call. Needs no OpenGL: the `Painter` draws the result.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/affine.hpp"
#include "engine/render/font.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class RenderTexture;

/// The variants of the sprite shader. Each can do all that those before it can, and costs more.
enum class Shading { Plain, Lit, Effects };

class DrawList {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    /// Round the quad.
    using Corners = std::array<Corner, 4>;

    /// Steepens a texture's values: clamp(value * gain + bias).
    struct Contrast {
        float gain;
        float bias;
    };
    static constexpr Contrast unchanged{1.f, 0.f};

    /// The inputs of sprite.vert, in its order. The defaults do nothing.
    struct Vertex {
        Vec2 position, uv;
        Color tint;
        Contrast contrast = unchanged;
        float lit = 0.f;
        Vec2 wobblePhase, dissolvePlace;
        Rect uvLimits{{0.f, 0.f}, {1.f, 1.f}};
        Vec2 wobbleHeight;
        float goneBelow = -1.f, burningBelow = -1.f;
        std::array<float, 3> flash{}, burn{};
    };

    struct Batch {
        std::size_t quadCount = 0;
        Shading shading = Shading::Plain;
        /// Null for the atlas.
        const RenderTexture* texture = nullptr;
        std::optional<Rect> clip;
    };

    /// Empties the list. `view` is the part of the plane that fills the target, which is `pixelsHigh` pixels high.
    void Begin(const Rect& view, int pixelsHigh, float time);

    const Rect& View() const { return view; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// Takes the material's colour, light and additive share, but none of its effects.
    void Quad(const Corners& corners, const Material& material, Contrast contrast = unchanged);
    /// With all that the material can do, except its rim.
    void Picture(Sprite sprite, const Affine& place, Color color, const Material& material,
                 Contrast contrast = unchanged);
    /// A round picture, empty outside its inscribed circle and inside `hollow` of that circle's radius, drawn as the
    /// ring between: the same pixels as `Picture`, for less work. Pictures with effects or wind are drawn
    /// whole.
    void Ring(Sprite sprite, const Affine& place, Color color, const Material& material, float hollow);
    /// The material's outline, which belongs behind the picture.
    void Rim(Sprite sprite, const Affine& place, float alpha, const Material& material);
    /// One line, from `pen` on its baseline.
    void Text(std::string_view line, Vec2 pen, const TextStyle& style, const Affine& place, const Material& material);

    void SetClip(std::optional<Rect> clip);
    void SetTexture(const RenderTexture* texture);
    /// What follows may use another variant of the shader than what came before.
    void Split();

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void AddEffects(Sprite sprite, float alpha, const Material& material);
    void Require(Shading shading);

    Rect view;
    float pixelsPerUnit = 1.f;
    float time = 0.f;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches{Batch{}};
};

/// The corners of a rectangle, counter-clockwise from its bottom left.
inline DrawList::Corners CornersOf(const Rect& rect, const Rect& uv, Color color, const Affine& place = {}) {
    return {{{place.Point(rect.min), uv.min, color},
             {place.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color},
             {place.Point(rect.max), uv.max, color},
             {place.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color}}};
}

/// The upright box around a rectangle that has been placed.
inline Rect BoxAround(const Rect& rect, const Affine& place) {
    const Vec2 size = rect.Size();
    return Rect::Around(place.Point(rect.Center()),
                        {std::abs(place.xAxis.x * size.x) + std::abs(place.yAxis.x * size.y),
                         std::abs(place.xAxis.y * size.x) + std::abs(place.yAxis.y * size.y)});
}

}  // namespace engine
