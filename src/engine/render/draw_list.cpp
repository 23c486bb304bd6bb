/*
 * Turns pictures, rings, rims and text into vertices, four to a quad, and counts the quads in
 * batches that share a texture, a clip and a shader variant. Everything drawn passes through Quad,
 * which appends to the last batch. Effects are then written into the four vertices just added.
 * Batches hold counts and no start, so their order and that of the vertices must stay in step.
 * Begin sets the scale and time that text and wind rely on.
 */
#include "engine/render/draw_list.hpp"

#include <span>

namespace engine {
namespace {

// In the order of CornersOf, because AddEffects matches the two by index.
constexpr std::array<Vec2, 4> unitCorners{{{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}};

bool HasEffects(const Material& material) {
    return material.distorsionStrength != 0.f || material.hitEffectAmount > 0.f || material.dissolveAmount > 0.f;
}

/// From -1 to 1: gusts that roll across the ground, and a quicker shiver on top.
float WindAt(Vec2 place, float time) {
    const float gust = std::sin(time * 1.3f - place.x * 0.28f + place.y * 0.17f);
    return 0.7f * gust + 0.3f * std::sin(time * 3.1f + place.x * 1.9f + place.y * 2.7f);
}

std::array<float, 3> Scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor};
}

}  // namespace

void DrawList::Begin(const Rect& newView, int pixelsHigh, float now) {
    view = newView;
    pixelsPerUnit = static_cast<float>(pixelsHigh) / view.Size().y;
    time = now;
    vertices.clear();
    // One empty batch is put in at once, since the other methods reach for the last batch unasked.
    batches.assign(1, Batch{});
}

void DrawList::Quad(const Corners& corners, const Material& material, Contrast contrast) {
    for (const Corner& corner : corners) {
        const Color color = corner.color * material.color;
        const float alpha = Clamp01(color.a);
        // The colour is multiplied by alpha, and the additive share then lowers alpha alone. White
        // at alpha 0.5 becomes (0.5, 0.5, 0.5, 0.5), or with additive 1 the same colour with alpha
        // 0, which adds light and hides nothing behind it.
        const Color tint = (color * alpha).WithAlpha(alpha * (1.f - material.additive));
        vertices.push_back({corner.position, corner.uv, tint, contrast, material.lit});
    }
    ++batches.back().quadCount;
    if (material.lit > 0.f) Require(Shading::Lit);
}

void DrawList::Picture(Sprite sprite, const Affine& place, Color color, const Material& material, Contrast contrast) {
    Affine swayed = place;
    if (material.sway != 0.f && sprite.Bounds().max.y > 0.f) {
        // A shear that leaves height 0 in place and shifts the top by sway times wind, whatever
        // the sprite's height. The test above keeps the divisor positive.
        swayed.yAxis.x += material.sway * WindAt(place.origin, time) / sprite.Bounds().max.y;
    }
    Quad(CornersOf(sprite.Bounds(), sprite.Uv(), color, swayed), material, contrast);
    // Must follow the Quad call directly, as AddEffects changes the last four vertices.
    if (HasEffects(material)) AddEffects(sprite, Clamp01(color.a * material.color.a), material);
}

void DrawList::Ring(Sprite sprite, const Affine& place, Color color, const Material& material, float hollow) {
    // Effects are laid out across the four corners of a quad and would start over in every piece.
    if (hollow <= 0.f || material.sway != 0.f || HasEffects(material)) return Picture(sprite, place, color, material);

    // Sixteen pieces around the middle. Their outer corners lie a tenth beyond the circle, where the picture's box
    // allows, for the soft edge of what is drawn up to it; the inner ones on the hole's circle.
    constexpr int pieces = 16;
    const Rect& bounds = sprite.Bounds();
    const Vec2 middle = bounds.Center(), half = bounds.Size() * 0.5f;
    const float radius = std::min(half.x, half.y);
    const auto corner = [&](int piece, bool outer) -> Corner {
        // The half step puts the corners at 11.25, 33.75 degrees and so on, never on an axis, so
        // neither division below meets a zero. Piece 16 comes round to piece 0 and closes the
        // ring.
        const Vec2 way = Vec2::FromAngle((static_cast<float>(piece) + 0.5f) * 360.f / pieces);
        const float toBox = std::min(half.x / std::abs(way.x), half.y / std::abs(way.y));
        // Straight edges run inside their corners by a factor of about 0.98. At 1.1 the outer ones
        // still clear the circle, and the inner ones cut into the hole, not into the ring.
        const Vec2 local = middle + way * (outer ? std::min(radius * 1.1f, toBox) : radius * hollow);
        return {place.Point(local), sprite.UvAt((local - bounds.min) / bounds.Size()), color};
    };
    for (int piece = 0; piece < pieces; ++piece) {
        Quad({corner(piece, true), corner(piece + 1, true), corner(piece + 1, false), corner(piece, false)}, material);
    }
}

void DrawList::AddEffects(Sprite sprite, float alpha, const Material& material) {
    constexpr float blotsPerScale = 1.f / 16.f;
    constexpr float coarsestDissolve = 24.f;
    constexpr float burnPerThickness = 4.f;
    constexpr float edgeSoftness = 0.04f;  // as in sprite.frag

    const Rect& uv = sprite.Uv();
    const float hit = Clamp(material.hitEffectAmount, 0.f, material.hitEffectLimit);
    // Without a direction the waves still creep, and the scale sets them apart from a neighbour's.
    const Vec2 travel = (material.distorsionDirection * 0.6f - Vec2::All(0.7f)) * time;
    const Vec2 phase = Vec2::All(material.distorsionScale * 7.f) - travel;
    const float blots = std::max(material.dissolveScale, coarsestDissolve) * blotsPerScale;

    const std::span quad = std::span(vertices).last<4>();
    for (std::size_t i = 0; i < quad.size(); ++i) {
        Vertex& vertex = quad[i];
        // What the hit takes from the tint, the flash puts back in its own colour: at 0.25, three
        // quarters picture and one quarter flash. Alpha stays, so the outline of the picture does
        // too.
        vertex.tint = (vertex.tint * (1.f - hit)).WithAlpha(vertex.tint.a);
        vertex.flash = Scaled(material.hitEffectColor, hit * alpha);
        vertex.wobblePhase = unitCorners[i] * material.distorsionScale + phase;
        vertex.wobbleHeight = uv.Size() * material.distorsionStrength;
        // Atlas coordinates have min.y above max.y. BoxAround works with absolute sizes and so
        // puts the limits in rising order.
        vertex.uvLimits = BoxAround(uv, {});
        if (material.dissolveAmount <= 0.f) continue;

        const float burning = material.dissolveOutlineThickness * burnPerThickness;
        vertex.dissolvePlace = unitCorners[i] * blots + Vec2::All(material.dissolveScale);
        // Starts far enough below zero that at amount 0 even the burning edge is out of reach.
        // With thickness 0.05 the edge is 0.2 wide, and amount 0.5 gives 0.38 here and 0.58 for
        // burningBelow.
        vertex.goneBelow = Lerp(-edgeSoftness - burning, 1.f, material.dissolveAmount);
        vertex.burningBelow = burning > 0.f ? vertex.goneBelow + burning : -1.f;
        vertex.burn = Scaled(material.dissolveOutlineColor, alpha);
    }
    Require(Shading::Effects);
}

// Shifted silhouettes cost a few quads for the one figure that has a rim. Looking for edges in the shader would cost
// four more texture reads for every pixel of every figure.
void DrawList::Rim(Sprite sprite, const Affine& place, float alpha, const Material& material) {
    constexpr int silhouettes = 6;
    constexpr float unitsPerThickness = 4.f;
    // Values up to 0.6 vanish and 1 stays 1, so soft glows cast no rim.
    constexpr Contrast solidPartsOnly{2.5f, -1.5f};

    Material silhouette = material;
    silhouette.hitEffectColor = material.outlineColor;
    // The limit must rise along with the amount, because AddEffects clamps one by the other. A
    // full hit leaves a flat shape in the outline's colour.
    silhouette.hitEffectAmount = silhouette.hitEffectLimit = 1.f;
    const Color color = Color::White().WithAlpha(alpha * material.outlineColor.a);
    for (int i = 0; i < silhouettes; ++i) {
        Affine shifted = place;
        // Copies stand 60 degrees apart; a thickness of 0.02 moves each by 0.08 units.
        shifted.origin += Vec2::FromAngle(360.f / silhouettes * static_cast<float>(i)) * material.outlineThickness *
                          unitsPerThickness;
        Picture(sprite, shifted, color, silhouette, solidPartsOnly);
    }
}

void DrawList::Text(std::string_view line, Vec2 pen, const TextStyle& style, const Affine& place,
                    const Material& material) {
    const Font& font = *style.font;
    // The size of one screen pixel in the text's own units: 0.01 at 50 pixels per unit and scale
    // 2.
    const float pixel = 1.f / (pixelsPerUnit * place.yAxis.Length());
    const float fieldDepth = 2.f * font.Spread(style.size);
    // Text of no size, or on a place scaled to nothing, would divide by zero below. The negated
    // test also catches a NaN.
    if (!(fieldDepth > 0.f) || !std::isfinite(pixel)) return;

    const auto addGlyphs = [&](Color color, float growth, float softness) {
        // The field is one half on the glyph's edge. Its zero must stay clear, or the whole quad would show.
        const float gain = std::max(fieldDepth / (pixel + softness), 1.f);
        // With depth 0.2 and pixel 0.01 the gain is 20 and the bias -9.5, so a field of 0.5 stays
        // 0.5 and the edge is about a pixel wide. Growth 0.05 gives -4.5, which moves the edge out
        // to a field of 0.25. A bias capped at 0 keeps an empty field clear.
        const Contrast contrast{gain, std::min(0.5f - (0.5f - growth / fieldDepth) * gain, 0.f)};
        const Affine ems = place * Affine::From(pen, 0.f, Vec2::All(style.size));
        font.ForEachGlyph(line, [&](const Font::Glyph& glyph, float x) {
            const Rect bounds{glyph.bounds.min + Vec2{x, 0.f}, glyph.bounds.max + Vec2{x, 0.f}};
            Quad(CornersOf(bounds, glyph.uv, color, ems), material, contrast);
        });
    };
    // All outlines come first, so that none covers a neighbouring letter.
    if (style.outlineWidth > 0.f || style.outlineSoftness > 0.f) {
        // The text's alpha counts twice, so in fading text the outline goes first: at 0.5 it keeps
        // a quarter.
        const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a * style.color.a);
        addGlyphs(outline, style.outlineWidth, style.outlineSoftness);
    }
    addGlyphs(style.color, 0.f, 0.f);
}

void DrawList::SetClip(std::optional<Rect> clip) {
    // Splitting first leaves the quads already added with their old clip.
    Split();
    batches.back().clip = clip;
}

void DrawList::SetTexture(const RenderTexture* texture) {
    Split();
    batches.back().texture = texture;
}

void DrawList::Split() {
    const Batch last = batches.back();
    // An empty batch is reused, so repeated changes leave no empty ones between. Texture and clip
    // carry over, while shading falls back to Plain until a quad asks for more.
    if (last.quadCount > 0) batches.push_back({.texture = last.texture, .clip = last.clip});
}

// Relies on the order of the enum: a batch's variant can rise but not fall, and one quad with
// effects raises it for the whole batch.
void DrawList::Require(Shading shading) { batches.back().shading = std::max(batches.back().shading, shading); }

}  // namespace engine
