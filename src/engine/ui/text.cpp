/*
 * Measures, breaks and paints a text, keeping the measurements between calls. `Lines` and
 * `PreferredWidth` first call `Revalidate`, which discards them when the text, font, size or
 * overflow differs from what was measured. `Lines` then breaks the text again if the width is new,
 * and `Paint` places the resulting lines by `align`.
 */
#include "engine/ui/text.hpp"

#include "engine/render/overlay.hpp"

namespace engine {
namespace {

// A rectangle that was fitted to a text must not break it over a rounding error.
constexpr float slack = 0.01f;

// Grows the beginning of the line character by character and keeps the longest that fits together
// with its dots. When not even one character fits, the bare dots come back, however narrow the
// room.
std::string Ellipsised(std::string_view line, const TextStyle& style, float width) {
    if (style.font->Width(line, style.size) <= width) return std::string(line);

    std::string kept = "...";
    for (std::string_view rest = line; !rest.empty();) {
        TakeCharacter(rest);
        std::string longer = std::string(line.substr(0, line.size() - rest.size())) + "...";
        if (style.font->Width(longer, style.size) > width) break;
        kept = std::move(longer);
    }
    return kept;
}

}  // namespace

Text::Text(std::string text, const TextStyle& style, Vec2 align)
    : Graphic(style.color), text(std::move(text)), style(style), align(align) {
    // Inside the body `style` is the parameter, so the member has to be named through `this`.
    if (!style.font) this->style.font = &Font::Get("Text");
}

void Text::Revalidate() {
    if (measured.text == text && measured.font == style.font && measured.size == style.size &&
        measured.overflow == overflow) {
        return;
    }
    // The members not listed fall back to their defaults. `brokenAt` becomes -1, which no real
    // width equals, so the next `Lines` breaks the text anew.
    measured = {text, style.font, style.size, overflow};
    for (std::string_view line : style.font->Wrap(text, style.size, infinity)) {
        measured.unbrokenWidth = std::max(measured.unbrokenWidth, style.font->Width(line, style.size));
    }
}

const std::vector<std::string>& Text::Lines(float width) {
    Revalidate();
    if (measured.brokenAt == width) return measured.lines;

    measured.brokenAt = width;
    measured.lines.clear();
    measured.lineWidths.clear();
    const float room = width + slack;
    for (std::string_view line : style.font->Wrap(text, style.size, overflow == Overflow::Wrap ? room : infinity)) {
        measured.lines.push_back(overflow == Overflow::Ellipsis ? Ellipsised(line, style, room) : std::string(line));
        measured.lineWidths.push_back(style.font->Width(measured.lines.back(), style.size));
    }
    return measured.lines;
}

float Text::PreferredWidth() {
    Revalidate();
    return measured.unbrokenWidth;
}

float Text::PreferredHeight(float width) {
    return static_cast<float>(Lines(width).size()) * style.font->LineHeight(style.size);
}

void Text::Paint(Overlay& overlay, const UiRect& rect, float alpha) {
    if (text.empty() || color.a <= 0.f) return;
    const Rect& area = rect.LocalRect();
    const std::vector<std::string>& lines = Lines(area.Size().x);
    // `unbrokenWidth` is current because `Lines` has just revalidated it. A text 200 wide in an
    // area of 150 is painted at 0.75 of its size; a narrower one is not enlarged.
    const float shrink = overflow == Overflow::Shrink ? Clamp01(area.Size().x / measured.unbrokenWidth) : 1.f;

    TextStyle shown = style;
    shown.size *= shrink;
    shown.color = {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a) * alpha};

    const float lineHeight = shown.font->LineHeight(shown.size);
    const float spareHeight = area.Size().y - lineHeight * static_cast<float>(lines.size());
    // With an area 100 high, two lines of 20 and a cap height of 14, 60 is spare. Aligned to the
    // middle, the first baseline lies 30 + 17 = 47 below the top, which centres the capitals
    // within their line.
    float baseline =
        area.max.y - spareHeight * (1.f - align.y) - (lineHeight + shown.font->CapHeight(shown.size)) / 2.f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The widths were measured at full size, so they need the same shrinking as the font.
        const float left = area.min.x + (area.Size().x - measured.lineWidths[i] * shrink) * align.x;
        overlay.Text(lines[i], {left, baseline}, shown, rect.ToScreen());
        baseline -= lineHeight;
    }
}

}  // namespace engine
