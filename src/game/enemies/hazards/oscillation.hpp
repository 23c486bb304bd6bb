/// Lets a decorative child bob up and down, once every two seconds.
#pragma once

#include "game/prelude.hpp"

namespace game {

class Oscillation : public Component {
public:
    explicit Oscillation(float amplitude = 0.f) : oscillationFactor(amplitude) {}

    void Prepare() override { startPositionY = Host().LocalPosition().y; }
    void FrameStep() override {
        const float lift = std::sin(pi * Time::Now()) * oscillationFactor;
        Host().SetLocalPosition({Host().LocalPosition().x, startPositionY + lift});
    }

    float oscillationFactor;

private:
    float startPositionY = 0.f;
};

}  // namespace game
