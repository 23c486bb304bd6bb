/// Two ways to animate the `Light2D` on the same object.
#pragma once

#include "engine/render/light.hpp"
#include "game/prelude.hpp"

namespace game {

/// The nearer the player, the brighter the light.
class LightIntensityController : public Component {
public:
    float minIntensity = 0.5f;
    float maxIntensity = 2.f;
    float maxDistance = 10.f;

    void Prepare() override;
    void FrameStep() override;

private:
    Ref<Light2D> light2D;
    Ref<Object> character;
};

/// A steady pulse. `pulseSpeed` is the change of intensity in a second.
class ScratchLightPulse : public Component {
public:
    float pulseSpeed = 10.f;
    float minIntensity = 0.5f;
    float maxIntensity = 3.f;

    void Prepare() override;
    void FrameStep() override;

private:
    Ref<Light2D> light2D;
};

}  // namespace game
