#include "engine/ui/image.hpp"

#include "engine/render/overlay.hpp"

namespace engine {
namespace {

constexpr Rect wholePicture{{0.f, 0.f}, {1.f, 1.f}};

/// Puts parts of one picture on the screen. Areas are in the rectangle's own units, parts in fractions of the picture.
struct Brush {
    Overlay& overlay;
    const Affine& toScreen;
    Sprite sprite;
    Color color;
    float additive;

    Overlay::Vertex Corner(const Rect& area, const Rect& part, Vec2 fraction) const {
        return {toScreen.Point(area.min + area.Size() * fraction), sprite.UvAt(part.min + part.Size() * fraction),
                color};
    }

    /// Leaves out what lies to the right of `cut`.
    void Patch(const Rect& area, const Rect& part, float cut = infinity) const {
        if (area.Size().x <= 0.f || area.Size().y <= 0.f || cut <= area.min.x) return;
        const float right = Clamp01((cut - area.min.x) / area.Size().x);
        overlay.Quad({Corner(area, part, {0.f, 0.f}), Corner(area, part, {right, 0.f}),
                      Corner(area, part, {right, 1.f}), Corner(area, part, {0.f, 1.f})},
                     additive);
    }

    /// A part-filled bar is a shorter bar, so it keeps its rounded end until only the two ends are left.
    void Sliced(Rect area, float scale, float amount) const {
        const Slice& border = sprite.Borders();
        const Vec2 art = sprite.ArtSize();
        const Vec2 fitting = area.Size() / Vec2{border.left + border.right, border.top + border.bottom};
        scale = std::min({scale, fitting.x, fitting.y});

        const float cut = Lerp(area.min.x, area.max.x, amount);
        area.max.x = std::max(cut, area.min.x + (border.left + border.right) * scale);

        const Vec2 low{border.left, border.bottom};
        const Vec2 high{border.right, border.top};
        const std::array<Vec2, 4> lines{area.min, area.min + low * scale, area.max - high * scale, area.max};
        const std::array<Vec2, 4> parts{Vec2{}, low / art, Vec2::All(1.f) - high / art, Vec2::All(1.f)};
        for (std::size_t y = 0; y < 3; ++y) {
            for (std::size_t x = 0; x < 3; ++x) {
                Patch({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                      {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, cut);
            }
        }
    }

    /// A fan of eighths, each of which ends on one edge of the picture.
    void Radial(const Rect& area, const Rect& part, float amount) const {
        const auto rim = [&](float degrees) {
            const Vec2 ray = Vec2::FromAngle(90.f - degrees);
            return Corner(area, part, Anchor::center + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
        };
        const float end = 360.f * amount;
        for (float from = 0.f; from < end; from += 45.f) {
            overlay.Triangle({Corner(area, part, Anchor::center), rim(from), rim(std::min(from + 45.f, end))},
                             additive);
        }
    }
};

Rect FittedInto(const Rect& area, Vec2 shape) {
    const Vec2 ratio = area.Size() / shape;
    return Rect::Around(area.Center(), shape * std::min(ratio.x, ratio.y));
}

void PaintGlow(Brush brush, const Rect& area, const GlowMaterial& glow) {
    constexpr int copies = 8;
    const Color light = glow.color.WithAlpha(glow.color.a * brush.color.a);
    brush.additive = 1.f;

    brush.color = light.WithAlpha(light.a / copies);
    for (int i = 0; i < copies; ++i) {
        const Vec2 shift = Vec2::FromAngle(360.f * static_cast<float>(i) / copies) * area.Size() * (glow.reach * 0.08f);
        brush.Patch({area.min + shift, area.max + shift}, wholePicture);
    }
    brush.sprite = Sprites::Glow();
    brush.color = light.WithAlpha(light.a * 0.6f);
    brush.Patch(Rect::Around(area.Center(), area.Size() * (1.f + 2.f * glow.reach)), wholePicture);
}

}  // namespace

void Image::Paint(Overlay& overlay, const UiRect& rect, float alpha) {
    const Color shown = color.WithAlpha(Clamp01(color.a) * alpha);
    if (shown.a <= 0.f || fillAmount <= 0.f) return;

    const Brush brush{overlay, rect.ToScreen(), sprite ? sprite : Sprites::Square(), shown, additive};
    // A flat colour samples the middle of the white square, so that its edges stay hard at any size.
    const Rect part = sprite ? wholePicture : Rect{Anchor::center, Anchor::center};
    const Rect room = rect.LocalRect().Grown(outset);
    const Rect area = sprite && preserveAspect ? FittedInto(room, sprite.Size()) : room;
    if (material.color.a > 0.f) PaintGlow(brush, area, material);

    if (fill == Fill::Radial) {
        brush.Radial(area, part, fillAmount);
    } else if (sprite && sprite.Borders().left > 0.f) {
        brush.Sliced(area, sliceScale, fillAmount);
    } else {
        brush.Patch(area, part, Lerp(area.min.x, area.max.x, fillAmount));
    }
}

}  // namespace engine
