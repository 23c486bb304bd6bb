/// Words in a rectangle. Lines are broken anew only when the text, the font or the width has changed.
#pragma once

#include <string>

#include "engine/render/font.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Text : public Graphic {
public:
    /// What becomes of a line that is wider than the rectangle.
    enum class Overflow { Wrap, Ellipsis, Shrink, Spill };

    /// A style without a font gets the one called "Text".
    explicit Text(std::string text = {}, const TextStyle& style = {}, Vec2 align = Anchor::center);

    /// As they are shown in a rectangle of that width.
    const std::vector<std::string>& Lines(float width);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(Overlay& overlay, const UiRect& rect, float alpha) override;

    std::string text;
    /// Its colour is only the first value of `color`.
    TextStyle style;
    /// One of `Anchor`.
    Vec2 align;
    Overflow overflow = Overflow::Wrap;

private:
    /// Forgets what was measured for another text or style.
    void Revalidate();

    struct Measured {
        std::string text;
        const Font* font = nullptr;
        float size = 0.f;
        Overflow overflow = Overflow::Wrap;
        float unbrokenWidth = 0.f;
        float brokenAt = -1.f;
        std::vector<std::string> lines;
        std::vector<float> lineWidths;
    } measured;
};

}  // namespace engine
