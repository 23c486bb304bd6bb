/// The band that lines and trails are made of.
#pragma once

#include <span>

#include "engine/render/draw_list.hpp"
#include "engine/render/gradient.hpp"

namespace engine {

struct Ribbon {
    /// Both from the first point to the last, by distance.
    Curve width;
    Gradient color;
    /// Empty: a plain stroke.
    Sprite sprite;
    bool loop = false;
    /// Above 0 the sprite repeats after this length, and is moved on by `scroll`.
    float repeatLength = 0.f;
    float scroll = 0.f;
    /// The sprite's right edge is at the first point.
    bool reversed = false;

    void Draw(DrawList& list, std::span<const Vec2> points, const Material& material) const;
};

}  // namespace engine
