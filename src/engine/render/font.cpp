/*
 * Loads a font's metrics and sheet position into glyph and kerning tables, then measures and wraps
 * UTF-8 text with them. Get builds a font on its first request and keeps it. Widths add up in ems
 * through ForEachGlyph and are scaled by the size only at the end, so one table serves all sizes.
 */
#include "engine/render/font.hpp"

#include <bit>
#include <map>
#include <sstream>

#include "engine/os/files.hpp"
#include "engine/os/platform.hpp"
#include "engine/render/atlas.hpp"

namespace engine {
namespace {

unsigned long long PairKey(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so "AV" and "VA" have different keys.
    return static_cast<unsigned long long>(left) << 32 | right;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xC3 is 11000011, so two bytes. A single
    // one marks a continuation byte, which can't start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so the next call starts with it and
        // no good character is swallowed.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        // Each further byte adds six bits: 0xC3 leaves 3, and 0xA9 makes it 3 << 6 | 0x29, which
        // is 0xE9.
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

const Font& Font::Get(std::string_view name) {
    static std::map<std::string, Font, std::less<>> fonts;
    const auto known = fonts.find(name);
    // Map nodes never move, so references handed out earlier survive later insertions. If the
    // constructor throws, nothing is stored.
    return known != fonts.end() ? known->second : fonts.emplace(name, Font(name)).first->second;
}

Font::Font(std::string_view name) {
    const std::string stem = "fonts/" + std::string(name);
    const Sprite::Entry& sheet = Sprites::Get(stem).AtlasEntry();
    const std::filesystem::path path = Platform::AssetFolder() / (stem + ".metrics");

    const std::string metrics = Files::ReadAllText(path);
    std::istringstream text(metrics);
    for (std::string kind; text >> kind;) {
        if (kind == "font") {
            text >> capHeight >> spread;
        } else if (kind == "glyph") {
            unsigned character = 0;
            int x = 0, y = 0, width = 0, height = 0;
            Glyph glyph;
            text >> character >> glyph.advance;
            text >> glyph.bounds.min.x >> glyph.bounds.min.y >> glyph.bounds.max.x >> glyph.bounds.max.y;
            text >> x >> y >> width >> height;
            glyph.uv = Atlas::Get().Uv(sheet.x + x, sheet.y + y, width, height);
            glyphs[character] = glyph;
        } else if (kind == "kerning") {
            unsigned left = 0, right = 0;
            text >> left >> right;
            text >> kerning[PairKey(left, right)];
        }
    }
    // A value that doesn't parse stops the loop early, before the end is reached. The closing line
    // feed guards against a last number cut short, and '?' must exist because GlyphOf falls back
    // on it.
    if (!text.eof() || !metrics.ends_with('\n') || !glyphs.contains(U'?'))
        throw FileError(path.string() + " is broken");
}

const Font::Glyph& Font::GlyphOf(char32_t character) const {
    const auto glyph = glyphs.find(character);
    return glyph != glyphs.end() ? glyph->second : glyphs.at(U'?');
}

float Font::Kerning(char32_t left, char32_t right) const {
    const auto pair = kerning.find(PairKey(left, right));
    return pair != kerning.end() ? pair->second : 0.f;
}

float Font::Width(std::string_view line, float size) const {
    return ForEachGlyph(line, [](const Glyph&, float) {}) * size;
}

std::vector<std::string_view> Font::Wrap(std::string_view text, float size, float width) const {
    std::vector<std::string_view> lines;
    while (true) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        const auto wordEnd = [&](std::size_t from) { return std::min(paragraph.find(' ', from), paragraph.size()); };

        // A line takes its first word even when that is too wide.
        std::size_t end = wordEnd(0);
        while (end < paragraph.size() && Width(paragraph.substr(0, wordEnd(end + 1)), size) <= width) {
            end = wordEnd(end + 1);
        }
        lines.push_back(paragraph.substr(0, end));
        // The paragraph starts where the text does, so `end` is an offset in both. The space or
        // line feed found there is dropped; "a\n" therefore gives "a" and an empty line, and an
        // empty text gives one empty line.
        if (end == text.size()) return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace engine
