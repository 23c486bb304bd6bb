#include "font_sheet.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "distance_field.hpp"

namespace bake {
namespace {

constexpr int emPixels = 52;
constexpr int spreadPixels = 9;
constexpr int sheetWidth = 1024;
/// Odd, so that a pixel of the sheet has its centre on a pixel of the large shape.
constexpr int shrink = 7;
constexpr float shapePixelsPerEm = emPixels * shrink;

struct Glyph {
    char32_t character;
    FT_UInt index;
    Image field;
    float advance, left, top;
};

std::u32string Characters() {
    std::u32string characters = U"–—‘’“”•…×°·©ÄÖÜäöüßéèáàñç";
    for (char32_t ascii = U' '; ascii <= U'~'; ++ascii) characters += ascii;
    return characters;
}

/// Numerals are as tall as capitals, also in a face whose default ones hang below the line.
FT_UInt GlyphIndex(FT_Face face, char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    std::array<char, 64> name{};
    if (character < U'0' || character > U'9' || FT_Get_Glyph_Name(face, index, name.data(), name.size())) return index;
    const FT_UInt lining = FT_Get_Name_Index(face, (std::string(name.data()) + ".lf").c_str());
    return lining != 0 ? lining : index;
}

Glyph RenderGlyph(FT_Face face, char32_t character, FT_UInt index) {
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) throw std::runtime_error("broken glyph");
    const FT_GlyphSlotRec& slot = *face->glyph;
    const int width = int(slot.bitmap.width), height = int(slot.bitmap.rows);

    constexpr int margin = spreadPixels * shrink;
    Image shape(width + 2 * margin + shrink - 1, height + 2 * margin + shrink - 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            shape.At(x + margin, y + margin)[3] = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
    }
    return {character,
            index,
            DistanceField(shape, shrink, spreadPixels),
            float(slot.advance.x) / 64.f / shapePixelsPerEm,
            float(slot.bitmap_left - margin) / shapePixelsPerEm,
            float(slot.bitmap_top + margin) / shapePixelsPerEm};
}

void WriteKerning(FT_Face face, const std::vector<Glyph>& glyphs, std::ostream& out) {
    for (const Glyph& left : glyphs) {
        for (const Glyph& right : glyphs) {
            FT_Vector kerning{};
            FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
            if (kerning.x == 0) continue;
            out << "kerning " << unsigned(left.character) << ' ' << unsigned(right.character) << ' '
                << float(kerning.x) / float(face->units_per_EM) << '\n';
        }
    }
}

}  // namespace

void BakeFont(const std::filesystem::path& typeface, const std::filesystem::path& sheetPath,
              const std::filesystem::path& metricsPath) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, typeface.c_str(), 0, &face)) throw std::runtime_error("cannot read " + typeface.string());
    FT_Set_Pixel_Sizes(face, 0, emPixels * shrink);

    std::vector<Glyph> glyphs;
    std::vector<Box> boxes;
    for (const char32_t character : Characters()) {
        const FT_UInt index = GlyphIndex(face, character);
        if (index == 0) continue;
        glyphs.push_back(RenderGlyph(face, character, index));
        boxes.push_back({glyphs.back().field.width, glyphs.back().field.height});
    }
    Image sheet(sheetWidth, Pack(boxes, sheetWidth));

    std::ofstream metrics(metricsPath);
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    metrics << "font " << float(face->glyph->metrics.horiBearingY) / float(face->units_per_EM) << ' '
            << float(spreadPixels) / emPixels << '\n';
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        const Box& box = boxes[i];
        for (int y = 0; y < box.height; ++y) {
            for (int x = 0; x < box.width; ++x) sheet.At(box.x + x, box.y + y) = glyph.field.At(x, y);
        }
        metrics << "glyph " << unsigned(glyph.character) << ' ' << glyph.advance << ' ' << glyph.left << ' '
                << glyph.top - float(box.height) / emPixels << ' ' << glyph.left + float(box.width) / emPixels << ' '
                << glyph.top << ' ' << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << '\n';
    }
    WriteKerning(face, glyphs, metrics);
    if (!metrics.flush()) throw std::runtime_error("cannot write " + metricsPath.string());
    RequireInk(typeface.filename().string(), sheet);
    WritePng(sheet, sheetPath);
}

}  // namespace bake
