/// A picture in a rectangle. Art with slice borders keeps its corners; without a sprite the rectangle is a flat colour.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

/// Makes a picture shine: light of this colour lies behind it and hugs its shape.
struct GlowMaterial {
    Color color = Color::Clear();
    /// How far the light reaches beyond the rectangle, as a fraction of its size.
    float reach = 0.3f;

    bool operator==(const GlowMaterial&) const = default;
};

class Image : public Graphic {
public:
    enum class Fill {
        Horizontal,  ///< From the left.
        Radial,      ///< Clockwise from the top.
    };

    explicit Image(Sprite sprite = {}, Color color = Color::White()) : Graphic(color), sprite(sprite) {}

    float FillAmount() const { return fillAmount; }
    /// Limited to the range from 0 to 1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(Overlay& overlay, const UiRect& rect, float alpha) override;

    Sprite sprite;
    Fill fill = Fill::Horizontal;
    /// Shrinks the picture into the middle of the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Scales the corners of sliced art. They shrink by themselves in a rectangle too low for them.
    float sliceScale = 1.f;
    /// How far the picture reaches beyond the rectangle, as a shadow or a halo does.
    float outset = 0.f;
    /// From 0 (covers what is below) to 1 (only adds light).
    float additive = 0.f;
    GlowMaterial material;

private:
    float fillAmount = 1.f;
};

inline Tween TweenFill(Image& image, float amount, float duration) {
    return Tween::To(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

}  // namespace engine
