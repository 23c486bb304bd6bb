/// Keeps a child, such as a health bar, the right way round while its parent mirrors itself.
#pragma once

#include "game/prelude.hpp"

namespace game {

class InverseScale : public Component {
public:
    void FrameStep() override {
        const Vec2 scale = Host().LocalScale();
        if (const Object* parent = Host().Parent()) {
            Host().SetLocalScale({std::copysign(scale.x, parent->LocalScale().x), scale.y});
        }
    }
};

}  // namespace game
