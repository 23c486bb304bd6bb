/// Keeps a picture turning, the same way round whichever way its owner faces. For looks only.
#pragma once

#include "content/prelude.hpp"

namespace content {

class Spinner final : public Component {
public:
    /// Degrees a second, counter-clockwise.
    explicit Spinner(float turnSpeed) : speed(turnSpeed) {}

    void DrawStep() override {
        Object& picture = Host();
        if (picture.LocalToWorld().Mirrors()) picture.SetLocalScale(picture.LocalScale() * Vec2{-1.f, 1.f});

        angle = std::fmod(angle + speed * Time::Delta(), 360.f);
        picture.SetLocalRotation(picture.LocalScale().x < 0.f ? -angle : angle);
    }

private:
    float speed;
    float angle = Random::Looks().Range(0.f, 360.f);
};

}  // namespace content
