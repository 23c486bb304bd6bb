/*
 * Covers the view with a 16 by 16 grid of quads and lets the blending between their corner colours
 * make the gradient. The vignette and the ambient light share that grid and differ only in the
 * colour they return for a distance. The half light lists its opaque ambient grid first and then
 * adds one glow for each light in reach, since the grid would cover glows listed before it.
 */
#include "engine/render/screen_fill.hpp"

#include "engine/render/light.hpp"
#include "engine/render/volume.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

/// Fills the view with `colorAt(distance)`, the distance being 0 in the middle and 1 in the corners.
template <class ColorAt>
void AddRadialFill(DrawList& list, ColorAt colorAt) {
    constexpr int cells = 16;
    const Rect& view = list.View();
    const auto corner = [&](int x, int y) -> DrawList::Corner {
        const Vec2 share = Vec2{static_cast<float>(x), static_cast<float>(y)} / cells;
        // Measured in shares of the view, so on a wide view the rings are ellipses. The middle of
        // an edge gives 0.5 * 1.41 = 0.71, a corner 0.71 * 1.41 = 1.
        const float distance = (share - Vec2::All(0.5f)).Length() * std::sqrt(2.f);
        return {view.min + share * view.Size(), Sprites::Square().UvAt({0.5f, 0.5f}), colorAt(distance)};
    };
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            const DrawList::Corners quad{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)};
            // One visible corner is enough to keep a quad, because the colour fades across it.
            const bool shows = std::ranges::any_of(quad, [](const auto& point) { return point.color.a > 0.f; });
            if (shows) list.Quad(quad, Material::Unlit());
        }
    }
}

}  // namespace

void AddVignette(DrawList& list, const Vignette& vignette) {
    const float intensity = Clamp01(vignette.intensity);
    // Intensity 0.5 leaves the middle clear up to 0.525, intensity 1 up to 0.25. The fade would
    // end at 1.1, beyond the corners, so even they stay short of the full tint.
    const float clearUpTo = Lerp(0.8f, 0.25f, intensity);
    AddRadialFill(list, [&](float distance) {
        const float closeness = SmoothStep((distance - clearUpTo) / (1.1f - clearUpTo));
        return vignette.color.WithAlpha(vignette.color.a * intensity * closeness);
    });
}

void AddHalfLight(DrawList& list) {
    const AmbientLight* ambient = Registry<AmbientLight>::Any();
    AddRadialFill(list, [&](float distance) {
        const Color light = ambient ? Lerp(ambient->center, ambient->corners, SmoothStep(distance)) : Color::White();
        return (light * 0.5f).WithAlpha(1.f);
    });

    for (const Light2D* light : Registry<Light2D>::All()) {
        const Affine place = light->Host().DrawnToWorld();
        // The box is a full diameter wide and follows the host's scale: radius 3 on a host scaled
        // by 2 gives a side of 12.
        const Rect reach = Rect::Around(place.origin, Vec2::All(2.f * light->radius * place.yAxis.Length()));
        if (light->intensity <= 0.f || !reach.Overlaps(list.View())) continue;
        const Color half = (light->color * (0.5f * light->intensity)).WithAlpha(1.f);
        list.Quad(CornersOf(reach, Sprites::Glow().Uv(), half), Material::Additive());
    }
}

}  // namespace engine
