/// Typefaces whose glyphs are distance fields in the atlas, so they stay sharp at any size. Measuring needs no OpenGL.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/rect.hpp"

namespace engine {

/// Takes the first character off a UTF-8 text that is not empty. A broken sequence gives '?'.
char32_t TakeCharacter(std::string_view& text);

/// Every `size` is the height of the em, in whatever unit the caller lays out in.
class Font {
public:
    /// In ems from the pen on the baseline, y up. The bounds include the room for an outline.
    struct Glyph {
        Rect bounds;
        Rect uv;
        float advance = 0.f;
    };

    /// "Title" (a bold serif), "Text" or "Bold". Valid for the life of the program; throws when there is no such font.
    static const Font& Get(std::string_view name);

    /// The width of one line.
    float Width(std::string_view line, float size) const;
    /// Breaks at line feeds, and between words where a line would grow wider than `width`. The lines view `text`.
    std::vector<std::string_view> Wrap(std::string_view text, float size, float width) const;

    float LineHeight(float size) const { return 1.22f * size; }
    /// Of capitals and numerals. A line looks centred with its baseline half of this below the middle.
    float CapHeight(float size) const { return capHeight * size; }
    /// The distance that the field covers on either side of a glyph's edge: outlines must be a little thinner.
    float Spread(float size) const { return spread * size; }

    /// A character that the font lacks shows as '?'.
    const Glyph& GlyphOf(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    /// Calls `visit(glyph, pen)` for each character of a line, `pen` in ems from its start. Returns the pen at the end.
    template <class Visit>
    float ForEachGlyph(std::string_view line, Visit visit) const {
        float pen = 0.f;
        for (char32_t previous = 0; !line.empty();) {
            const char32_t character = TakeCharacter(line);
            const Glyph& glyph = GlyphOf(character);
            pen += Kerning(previous, character);
            visit(glyph, pen);
            pen += glyph.advance;
            previous = character;
        }
        return pen;
    }

private:
    explicit Font(std::string_view name);

    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<unsigned long long, float> kerning;
    float capHeight = 0.f;
    float spread = 0.f;
};

struct TextStyle {
    const Font* font = nullptr;
    float size = 24.f;
    Color color = {1.f, 1.f, 1.f, 1.f};
    /// In the unit of `size`, up to about 0.14 of it. The outline fades with the text's own alpha.
    float outlineWidth = 0.f;
    Color outlineColor = {0.f, 0.f, 0.f, 1.f};
    /// Blurs the outline over this distance, which makes a shadow or a glow of it.
    float outlineSoftness = 0.f;
};

}  // namespace engine
