/// Light multiplies the colours of lit materials: 1 leaves a picture as it was drawn, and the sum is limited to 2.
#pragma once

#include "engine/core/color.hpp"
#include "engine/render/registry.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A pool of light around its object, which fades to nothing at the radius. Lights are cheap: a hundred are fine.
class Light2D : public Component {
public:
    explicit Light2D(float radius = 4.f, Color color = Color::White(), float intensity = 1.f)
        : radius(radius), color(color), intensity(intensity) {}

    /// Grows with the object's scale.
    float radius;
    Color color;
    float intensity;

private:
    void EnableStep() override { listed.Join(*this); }
    void DisableStep() override { listed.Leave(); }

    Registry<Light2D>::Entry listed;
};

/// The light that falls everywhere. A scene without one is lit plain white.
class AmbientLight : public Component {
public:
    explicit AmbientLight(Color center = Color::White()) : center(center), corners(center) {}
    AmbientLight(Color center, Color corners) : center(center), corners(corners) {}

    /// In the middle of the view and in its corners.
    Color center;
    Color corners;

private:
    void EnableStep() override { listed.Join(*this); }
    void DisableStep() override { listed.Leave(); }

    Registry<AmbientLight>::Entry listed;
};

}  // namespace engine
