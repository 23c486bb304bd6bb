/// What is drawn flat on the screen, above the world and its post-processing: the interface paints itself here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/affine.hpp"
#include "engine/core/event.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class DrawList;

/// Coordinates are pixels of the screen from its bottom left, y up. What is added later covers what was added earlier.
/// Pictures and text share one draw call; only a change of the clip rectangle starts another.
class Overlay {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;  // From Sprite::UvAt.
        Color color;
    };

    /// Raised once for every drawn frame, and never while nothing is drawn.
    static Event<Overlay&>& OnPaint();

    explicit Overlay(DrawList& list) : list(list) {}

    /// The corners go round the quad. `additive` runs from 0 (covers what is below) to 1 (only adds light).
    void Quad(const std::array<Vertex, 4>& corners, float additive = 0.f);
    void Triangle(const std::array<Vertex, 3>& corners, float additive = 0.f);
    /// The whole picture, stretched over a rectangle.
    void Image(Sprite sprite, const Rect& rect, Color color, float additive = 0.f);
    /// One line, starting at `pen` on its baseline. `toScreen` takes the pen and the style's lengths to pixels.
    void Text(std::string_view line, Vec2 pen, const TextStyle& style, const Affine& toScreen = {});

    /// Holds for everything that is added from now on.
    void SetClip(std::optional<Rect> clip);

private:
    DrawList& list;
};

}  // namespace engine
