/// Turns the hands of a clock: the long one once a minute of game time, the short one once in 36.
#pragma once

#include "game/prelude.hpp"

namespace game {

class Clock : public Component {
public:
    Ref<Object> minuteHandPivot;
    Ref<Object> hourHandPivot;

    void FrameStep() override {
        Turn(*minuteHandPivot, -6.f * Time::Delta());
        Turn(*hourHandPivot, -Time::Delta() / 6.f);
    }

private:
    static void Turn(Object& pivot, float degrees) {
        pivot.SetLocalRotation(std::fmod(pivot.LocalRotation() + degrees, 360.f));
    }
};

}  // namespace game
