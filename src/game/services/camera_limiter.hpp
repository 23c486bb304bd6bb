/// Keeps the view narrower than the arena, and smaller still on a phone.
#pragma once

#include "engine/render/camera_rig.hpp"
#include "game/prelude.hpp"

namespace game {

class CameraLimiter : public Component {
public:
    void Prepare() override;

    Ref<CameraRig> cam;
    int mobileOrthographicSizeReduction = 3;
};

}  // namespace game
