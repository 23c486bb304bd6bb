/// Where a rectangle of the interface lies in its parent, and how it arranges its children. Lengths are canvas units
/// (pixels at 1920x1080), y up.
#pragma once

#include "engine/core/vec2.hpp"

namespace engine {

/// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 topLeft{0.f, 1.f}, top{0.5f, 1.f}, topRight{1.f, 1.f};
inline constexpr Vec2 left{0.f, 0.5f}, center{0.5f, 0.5f}, right{1.f, 0.5f};
inline constexpr Vec2 bottomLeft{0.f, 0.f}, bottom{0.5f, 0.f}, bottomRight{1.f, 0.f};
}  // namespace Anchor

struct Padding {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;

    static constexpr Padding All(float all) { return {all, all, all, all}; }
    static constexpr Padding Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Placement {
    /// Fractions of the parent. Where they differ, the rectangle stretches with it.
    Vec2 anchorMin = Anchor::center;
    Vec2 anchorMax = Anchor::center;
    /// The point of the rectangle that is placed, and about which its object scales and turns.
    Vec2 pivot = Anchor::center;
    /// From the anchors to the pivot. In a row, column or grid: from the place that the parent gave.
    Vec2 anchoredPosition;
    /// Beyond the span of the anchors.
    Vec2 size;

    /// The rectangle's `anchor` point lies `offset` from the same point of the parent.
    static constexpr Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
        return {anchor, anchor, anchor, offset, size};
    }
    /// The same, but it is the rectangle's centre that is placed.
    static constexpr Placement CenteredAt(Vec2 anchor, Vec2 offset, Vec2 size) {
        return {anchor, anchor, Anchor::center, offset, size};
    }
    /// In the middle of the parent, or wherever the parent's layout puts it.
    static constexpr Placement Sized(Vec2 size) { return {.size = size}; }
    /// All of the parent but a margin, which may be negative.
    static constexpr Placement Fill(Padding margin) {
        const Vec2 shift = Vec2{margin.left - margin.right, margin.bottom - margin.top} * 0.5f;
        return {Anchor::bottomLeft, Anchor::topRight, Anchor::center, shift, -margin.Total()};
    }
    static constexpr Placement Fill(float margin = 0.f) { return Fill(Padding::All(margin)); }
};

/// Children keep their own size and lose their anchors: `rect.layout = Layout::Column(12.f)`.
struct Layout {
    enum class Kind { None, Row, Column, Grid };

    Kind kind = Kind::None;
    float spacing = 0.f;
    /// Where the children gather when there is room to spare.
    Vec2 align = Anchor::center;
    Padding padding;
    /// Children of a column take its width, those of a row its height.
    bool stretch = false;
    /// Of a grid, which fills row by row from the top and takes as many columns as fit.
    Vec2 cellSize;

    static constexpr Layout Row(float spacing, Vec2 align = Anchor::center) { return {Kind::Row, spacing, align}; }
    static constexpr Layout Column(float spacing, Vec2 align = Anchor::center) {
        return {Kind::Column, spacing, align};
    }
    static constexpr Layout Grid(Vec2 cellSize, float spacing, Vec2 align = Anchor::topLeft) {
        return {.kind = Kind::Grid, .spacing = spacing, .align = align, .cellSize = cellSize};
    }

    constexpr Layout Padded(Padding inside) const { return {kind, spacing, align, inside, stretch, cellSize}; }
    constexpr Layout Stretched() const { return {kind, spacing, align, padding, true, cellSize}; }
};

}  // namespace engine
