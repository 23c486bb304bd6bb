/// Post-processing: what is done to the picture of the world before the interface is drawn over it.
#pragma once

#include <optional>

#include "engine/core/color.hpp"
#include "engine/render/registry.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A colour that closes in from the edges of the screen. Tracked, so that a `Ref` can hold on to it.
struct Vignette : Tracked {
    /// From 0 (none) to 1.
    float intensity = 0.f;
    Color color = Color::Black();
};

/// Colour fringes, from 0 to 1. Only a value to animate: no volume holds one, as drawing it would cost a screen pass.
struct ChromaticAberration : Tracked {
    float intensity = 0.f;
};

/// Holds for the whole scene. `volume.vignette.emplace()` gives it a vignette.
class Volume : public Component {
public:
    std::optional<Vignette> vignette;

private:
    void EnableStep() override { listed.Join(*this); }
    void DisableStep() override { listed.Leave(); }

    Registry<Volume>::Entry listed;
};

}  // namespace engine
